// Draws models, environments and effects to a PNG contact sheet. docs/models.md shows its uses.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/base/assets.h"
#include "sheet.h"

// Returns 0 only once the PNG is on disk. A failed write and an exception both print to stderr and
// end at the 1 below.
int main(int argc, char** argv) {
    SheetOptions options;
    std::string output = "sheet.png";
    std::string overlay;
    CLI::App app("Draws models, environments and effects to a PNG contact sheet");
    app.add_option("names", options.names, "Models (units/caveman), folders of them (units/) or effects")->required();
    app.add_option("-o,--output", output, "The PNG to write");
    app.add_option("--data", overlay, "A data folder to look in first");
    app.add_option("--size", options.cellPixels, "Pixels a cell")->check(CLI::Range(32, 2048));
    // Must be at least 1: it is the upper bound of a clamp that starts at 1, and the sheet's rows
    // are found by dividing by the result.
    app.add_option("--columns", options.columns, "Cells a row")->check(CLI::PositiveNumber);
    app.add_option("--stage", options.stage, "The visual stage of the cells that name none");
    app.add_flag("--stages", options.stages, "Cells for the five stages");
    app.add_flag("--looks", options.looks, "Cells for the enemy look and the four skins");
    app.add_flag("--turn", options.turn, "Cells from the side, from behind, and as small as in a battle");
    app.add_option("--clip", options.clips, "Cells for five moments of each of these clips")->delimiter(',');
    app.add_option("--animator", options.animator, "In place of the one that the model names");
    // Fills an array of three, so it takes exactly three numbers, such as 0,17,-19.
    app.add_option("--eye", options.eye, "Where the camera stands in an environment")->delimiter(',');
    app.add_option("--look", options.look, "What it looks at")->delimiter(',');
    app.add_option("--fov", options.fieldOfView, "Its vertical field of view");
    app.add_option("--with", options.extra, "A model to stand in each environment, as two armies");
    // The macro itself returns from main on --help or a bad argument, so nothing below it runs
    // then.
    CLI11_PARSE(app, argc, argv);

    try {
        // Has to come before DrawSheet, which loads the models and would otherwise look for them
        // without the overlay.
        Assets::SetOverlay(overlay);
        if (DrawSheet(options).SavePng(output)) return 0;
        fmt::print(stderr, "Could not write {}\n", output);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return 1;
}
