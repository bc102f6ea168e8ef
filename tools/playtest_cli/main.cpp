/*
 * Reads the options, then feeds a script's lines one at a time to a phone and prints each answer
 * that is not empty. The exit code tells whether the whole script succeeded. Bad values and errors
 * that escape the run end up on standard error with a failing code.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/base/strings.h"
#include "platform/app_info.h"
#include "playtest/script.h"

namespace {

Vec2i ParseSize(const std::string& text) {
    constexpr int largestSide = 8192;
    const auto sides = Split(text, 'x');
    // Text that is no number becomes 0, which the clamp below changes to 1, so the comparison
    // rejects it. "540" alone fills both sides but fails the count of parts.
    const Vec2i size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
    if (sides.size() != 2 || size != glm::clamp(size, 1, largestSide))
        throw PlaytestError("--size must look like 540x960");
    return size;
}

DateTime ParseNow(const std::string& text) {
    const auto now = DateTime::Parse(text);
    if (!now) throw PlaytestError("--now must look like 2030-01-01T10:00:00");
    return *now;
}

int Play(std::istream& lines, const TestPhone::Options& options) {
    Script script(options);
    const auto status = [&script] { return script.Succeeded() ? EXIT_SUCCESS : EXIT_FAILURE; };
    for (std::string line; std::getline(lines, line);) {
        if (const std::string answer = script.Run(line); !answer.empty()) std::cout << answer << std::endl;
        // Leaves without running destructors or Quit, as a power cut would; the answer above has
        // already been flushed.
        if (script.Killed()) std::_Exit(status());
    }
    // Quitting comes before the status is worked out, so an exception caught during shutdown still
    // counts.
    script.Phone().Quit();
    if (const auto& failure = World::Current().Failure()) std::cerr << *failure << '\n';
    return status();
}

}  // namespace

int main(int argc, char** argv) {
    TestPhone::Options options;
    std::string size = "540x960";
    // The default makes the round trip through text and ParseNow as well.
    std::string now = options.now.ToText();
    std::string scriptFile;

    CLI::App cli("Plays the game from a script, with no window and as fast as it can. See docs/playtest.md.");
    cli.add_option("--home", options.home, "The folder for the save, the settings and the log")->required();
    cli.add_option("--seed", options.seed, "Seeds the game and the monkey")->capture_default_str();
    cli.add_option("--size", size, "The window, in pixels")->capture_default_str();
    cli.add_option("--now", now, "The device's local time at the start")->capture_default_str();
    cli.add_option("--record", options.recording, "Writes what the game sounds into this WAV file");
    cli.add_option("script", scriptFile, "The commands; standard input without it")->check(CLI::ExistingFile);
    cli.set_version_flag("--version", std::string(AppInfo::Version()));
    CLI11_PARSE(cli, argc, argv);

    try {
        options.size = ParseSize(size);
        options.now = ParseNow(now);
        std::ifstream file(scriptFile);
        return Play(scriptFile.empty() ? std::cin : file, options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
