/*
 * Fills a Model by walking the parsed lines of the shared palette and then those of the model's
 * own file. Follow picks the handler for each line; groups, props and used files go through Place,
 * which follows their body once per copy with a Scope of its own. The scope carries placement,
 * current part, detail and colour swaps inwards, while palette, props, parsed files and the random
 * generator are shared by the whole walk. Lines take effect in order, so parts, props and colours
 * must be defined before they are used.
 */
#include "engine/render/model/model_reader.h"

#include "engine/base/assets.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace {

constexpr int deepestNesting = 24;
constexpr int many = 999;
constexpr Color shadowColor = Color::Hex(0x1C1838, 0.34f);

// Accepted by CheckOptions on whatever line it looks at. DefineColors refuses these names for
// colours, since Place would otherwise take "scale=2" for a colour swap.
constexpr std::string_view placingOptions[] = {"at",    "rot",   "yaw",   "scale",  "m",       "mz",    "ring",
                                               "ringx", "ringz", "about", "row",    "scatter", "clear", "vary",
                                               "seed",  "on",    "in",    "detail", "enemy"};
// Accepted where CheckOptions allows no swaps; on a group, prop or used file these words fail
// unless the palette has a colour of that name.
constexpr std::string_view shapeOptions[] = {"sides",  "round", "taper", "arc",  "rough", "soft",  "alpha", "flat",
                                             "smooth", "matte", "metal", "keep", "glow",  "tiles", "flow"};

// Turns "ball" into "Ball" before looking it up. A word that already starts with a capital gives
// nothing, so the files have just one spelling for each name.
template <NamedEnum E>
std::optional<E> FromLowerCase(std::string word) {
    if (word.empty() || word[0] < 'a' || word[0] > 'z') return std::nullopt;
    word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return ParseEnum<E>(word);
}

// An option that names a finish replaces the one the paint came with; if there are several, the
// last one wins.
Pigment Finished(Pigment paint, const ModelLine& line) {
    for (const ModelLine::Option& option : line.options) {
        paint.finish = FromLowerCase<Finish>(option.name).value_or(paint.finish);
    }
    return paint;
}

// "ArmR" for "ArmL", and the other way round.
std::string TwinOf(std::string name) {
    if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

// The values that follow a shape's colour.
void ReadValues(const ModelLine& line, ModelShape& shape) {
    // Argument 0 is the colour, which a shadow does not have. The helpers below move `next` past
    // what they read, so the order of the calls is the order of the values in the file.
    int next = shape.kind == ShapeKind::Shadow ? 0 : 1;
    const auto point = [&] { shape.points.push_back(line.Point(line.Argument(next++))); };
    const auto sizes = [&](int least, int most) { shape.sizes = line.Numbers(line.Argument(next++), least, most); };
    const auto outline = [&](int least) {
        line.ExpectArguments(next + least, many);
        while (next < Count(line.arguments)) shape.outline.push_back(line.Pair(line.Argument(next++)));
    };

    // Here the sizes come before the points, because the points run on to the end of the line.
    if (shape.kind == ShapeKind::Tube || shape.kind == ShapeKind::Path) sizes(1, many);
    point();
    switch (shape.kind) {
        case ShapeKind::Ball:
        case ShapeKind::Dome:
        case ShapeKind::Box: {
            const Vec3 size = line.Size(line.Argument(next++));
            shape.sizes = {size.x, size.y, size.z};
            break;
        }
        case ShapeKind::Limb:
        case ShapeKind::Rod:
        case ShapeKind::Cone:
            point();
            sizes(1, 2);
            break;
        case ShapeKind::Tube:
        case ShapeKind::Path:
            point();
            while (next < Count(line.arguments)) point();
            break;
        case ShapeKind::Slab:
        case ShapeKind::Fin:
        case ShapeKind::Plate:
            sizes(1, 1);
            outline(3);
            break;
        case ShapeKind::Lathe: outline(2); break;
        case ShapeKind::Torus: sizes(2, 2); break;
        default: sizes(1, 2); break;
    }
    // By now `next` is the number of arguments used, so a surplus one is reported instead of being
    // ignored.
    line.ExpectArguments(next, next);

    // Shapes with two or more points may shrink to nothing, as a cone with sizes ".3,0" does at
    // one end. With a single point a zero size would leave no shape.
    const bool mayEndInAPoint = Count(shape.points) > 1;
    for (const float size : shape.sizes) {
        if (size < 0.0f || (size == 0.0f && !mayEndInAPoint)) line.Fail("a size must be above zero");
    }
}

// Has to run after ReadValues, because the softness of a shadow defaults to 0.6 of its last size:
// .5 gives .3.
void ReadOptions(const ModelLine& line, ModelShape& shape) {
    shape.sides = TruncToInt(line.Number("sides", 0.0f));
    shape.round = line.Number("round", shape.round);
    shape.taper = line.Number("taper", shape.taper);
    shape.arc = line.Number("arc", shape.arc);
    shape.rough = line.Number("rough", 0.0f);
    shape.soft = line.Number("soft", shape.kind == ShapeKind::Shadow ? shape.sizes.back() * 0.6f : 0.0f);
    shape.faceted = line.Find("flat");
    shape.smooth = line.Find("smooth");
}

}  // namespace

ModelReader::ModelReader(Model& model, int stage) : model(model), stage(stage) {
    // Root must be part 0: DeclarePart gives new parts 0 as their parent, and the walk up the tree
    // ends at its -1.
    model.parts.push_back({"Root", -1, {}});
    // Set before any file is read, so that the palette and the models can refer to "team" or
    // redefine it.
    palette["team"] = {Color::Hex(0x2F8CF5), Finish::Matte, true};
}

void ModelReader::Read(std::string_view text, std::string_view fileName) {
    const std::string paletteFile = Model::PathOf("palette");
    // Read first, so that the model's own file can use these colours and replace them.
    Follow(ModelLine::ParseAll(Assets::ReadText(paletteFile), paletteFile), {});
    Follow(ModelLine::ParseAll(text, fileName), {});
}

// The scope is taken by value: a "part" or "detail" line affects the lines after it in the same
// list, but nothing outside that list.
void ModelReader::Follow(const std::vector<ModelLine>& lines, Scope scope) {
    for (const ModelLine& line : lines) {
        if (line.AppliesTo(stage)) Follow(line, scope);
    }
}

void ModelReader::Follow(const ModelLine& line, Scope& scope) {
    const std::string& command = line.command;
    // Shape names come first and the commands up to "use" next, so a prop with one of those names
    // is never reached. The names handled below this point are looked up after the props, so there
    // a prop would win.
    if (const auto kind = FromLowerCase<ShapeKind>(command)) return AddShape(line, *kind, scope);
    if (command == "part") return DeclarePart(line, scope);
    if (command == "anchor") return AddAnchor(line, scope);
    if (command == "color") return DefineColors(line, scope);
    if (command == "group") return Place(line, line.body, 0, scope);
    // Argument 0 is the name of the file, so the position is argument 1; for groups and props it
    // is argument 0.
    if (command == "use") return Place(line, File(line), 1, scope);
    if (const auto prop = props.find(command); prop != props.end()) return Place(line, prop->second->body, 0, scope);

    if (command == "def") {
        // Keeps a pointer and no copy, so a prop can be used only while the lines it was parsed
        // into are alive. A later "def" of the same name replaces it.
        props[line.Argument(0)] = &line;
    } else if (command == "animator") {
        model.animator = line.Argument(0);
    } else if (command == "detail") {
        // Sets the detail outright for the following lines, whereas the "detail" option multiplies
        // what is inherited.
        scope.detail = line.Numbers(line.Argument(0), 1, 1).front();
    } else if (!ReadLighting(line, scope)) {
        line.Fail(fmt::format("unknown shape, prop or command \"{}\"", command));
    }
}

// Each file is parsed once and its lines are shared by later uses. Place holds the returned
// reference while the body may add more files, so entries of `files` must stay where they are.
const std::vector<ModelLine>& ModelReader::File(const ModelLine& line) {
    const std::string path = Model::PathOf(line.Argument(0));
    if (!files.contains(path)) {
        if (!Assets::Find(path)) line.Fail(fmt::format("there is no file {}", path));
        files[path] = ModelLine::ParseAll(Assets::ReadText(path), path);
    }
    return files.at(path);
}

// Follows `body` once for each copy that the line asks for. `positionArgument` tells which
// argument may hold the position; without it the body stays at the origin.
void ModelReader::Place(const ModelLine& line, const std::vector<ModelLine>& body, int positionArgument,
                        const Scope& scope) {
    line.ExpectArguments(positionArgument, positionArgument + 1);
    // A file or prop that reaches itself would recurse without end; the depth limit turns that
    // into an error at the line.
    if (scope.depth >= deepestNesting) line.Fail("this includes itself");
    const Vec3 position = HasIndex(line.arguments, positionArgument) ? line.Point(line.arguments.back()) : Vec3();

    Scope inner = scope;
    inner.depth += 1;
    inner.detail *= line.Number("detail", 1.0f);
    inner.enemyOnly = scope.enemyOnly || line.Find("enemy");
    if (const auto* on = line.Find("on")) inner.part = on->value;
    for (const ModelPlacement& copy : Copies(line, {}, position, scope)) {
        inner.placement = copy;
        for (const ModelLine::Option& option : line.options) {
            const bool isSwap = !option.value.empty() && !Includes(placingOptions, option.name);
            // Looked up in the outer scope, so "skin=cloth cloth=skin" exchanges the two colours.
            // Doing it again for each copy lets "cloth=red|blue" choose anew every time.
            if (isSwap) inner.swaps[option.name] = PigmentOf(line, option.value, scope);
        }
        Follow(body, inner);
    }
    CheckOptions(line, true);  // Last, because the body may define the colours that are swapped.
}

std::vector<ModelPlacement> ModelReader::Copies(const ModelLine& line, Vec3 origin, Vec3 offset, const Scope& scope) {
    // A line of the model's own file scatters by its values alone, so that editing one line moves no other.
    if (scope.depth == 0) {
        // The seed mixes command, arguments and the "scatter" value. Changing "rot" therefore
        // keeps the pattern, and two equal lines get the same one unless "seed" sets them apart.
        // Deeper lines do not start over but go on drawing from the same generator, so copies of a
        // group can differ.
        std::uint64_t seed = TruncToInt(line.Number("seed", 0.0f));
        const auto* scatter = line.Find("scatter");
        for (const char c : line.command + Join(line.arguments, " ") + (scatter ? scatter->value : "")) {
            seed = seed * 31 + static_cast<unsigned char>(c);
        }
        random = RandomGenerator(seed);
    }
    std::vector<ModelPlacement> copies = PlacementsOf(line, origin, offset, random);
    for (ModelPlacement& copy : copies) {
        // Takes the copy from the scope's space into the model's. A mirrored copy inside a
        // mirrored group is the right way round again.
        copy = {scope.placement.transform * copy.transform, scope.placement.mirrored != copy.mirrored};
    }
    return copies;
}

// `allowSwaps` is for lines with a body, where an option may also name a colour of the palette.
// Otherwise it must be a shape option, so a misspelt word fails instead of doing nothing.
void ModelReader::CheckOptions(const ModelLine& line, bool allowSwaps) const {
    for (const ModelLine::Option& option : line.options) {
        if (Includes(placingOptions, option.name)) continue;
        if (allowSwaps ? palette.contains(option.name) : Includes(shapeOptions, option.name)) continue;
        line.Fail(
            fmt::format("\"{}\" is no option{} of \"{}\"", option.name, allowSwaps ? " or colour" : "", line.command));
    }
}

void ModelReader::AddShape(const ModelLine& line, ShapeKind kind, const Scope& scope) {
    CheckOptions(line, false);
    ModelShape shape{.kind = kind};
    ReadValues(line, shape);
    ReadOptions(line, shape);
    shape.detail = scope.detail * line.Number("detail", 1.0f);
    shape.enemyOnly = scope.enemyOnly || line.Find("enemy");

    const auto* on = line.Find("on");
    // The first point is the origin, so "rot" and "scale" act about the shape's own place and do
    // not move it away.
    for (const ModelPlacement& copy : Copies(line, shape.points.front(), {}, scope)) {
        shape.transform = copy.transform;
        shape.part = PartFor(line, on ? on->value : scope.part, copy.mirrored);
        // Seed and colours are drawn from one generator, copy by copy. Changing the order of these
        // draws would change the look of existing models.
        shape.seed = random.NextBits();
        if (kind == ShapeKind::Shadow) {
            shape.paint = {shadowColor, Finish::Glow};
            shape.topColor = shadowColor;
        } else {
            // "skin/cloth" has skin as its paint and cloth as its top colour. Of the second only
            // the colour is used; the finish comes from the first.
            const std::vector<std::string> colors = Split(line.Argument(0), '/');
            shape.paint = Finished(PigmentOf(line, colors.front(), scope), line);
            shape.topColor = Count(colors) > 1 ? PigmentOf(line, colors.back(), scope).color : shape.paint.color;
        }
        // Both colours get the same alpha: that of the option, or else that of the paint. The top
        // colour's own is overwritten.
        shape.paint.color.a = shape.topColor.a = line.Number("alpha", shape.paint.color.a);
        model.shapes.push_back(shape);
    }
}

void ModelReader::DeclarePart(const ModelLine& line, Scope& scope) {
    line.ExpectArguments(1, 2);
    CheckOptions(line, false);
    // Later lines of the same list belong to this part. The name is kept unmirrored, because
    // PartFor finds the twin for each mirrored copy.
    scope.part = line.Argument(0);
    const bool hasPivot = Count(line.arguments) == 2;
    for (const ModelPlacement& copy : Copies(line, {}, {}, scope)) {
        const std::string name = copy.mirrored ? TwinOf(scope.part) : scope.part;
        // With a pivot a missing part is created below Root, and an existing one keeps its index
        // and parent while its pivot moves. Without a pivot the part must exist already. "part
        // ArmL .3,1,0 m" makes both ArmL and ArmR, at x = .3 and -.3 in an unmoved scope.
        if (hasPivot && model.FindPart(name) < 0) model.parts.push_back({name, 0, {}});
        if (Count(model.parts) > Model::mostParts) line.Fail("too many parts");
        const int index = PartFor(line, name, false);
        if (hasPivot) model.parts[index].pivot = copy.transform * Vec4(line.Point(line.Argument(1)), 1.0f);

        const auto* in = line.Find("in");
        if (!in) continue;
        const int parent = PartFor(line, in->value, copy.mirrored);
        // Climbs from the new parent to Root. Meeting the part itself would close a loop, which
        // later climbs could not leave. Root is above all parts, so it can never be put inside
        // one.
        for (int above = parent; above >= 0; above = model.parts[above].parent) {
            if (above == index) line.Fail("a part cannot be inside itself");
        }
        model.parts[index].parent = parent;
    }
}

void ModelReader::AddAnchor(const ModelLine& line, const Scope& scope) {
    line.ExpectArguments(2, 2);
    CheckOptions(line, false);
    const auto* on = line.Find("on");
    // Names stay unique and the latest wins, so an anchor in a group with several copies ends up
    // where the last copy puts it.
    std::erase_if(model.anchors, [&](const Model::Anchor& anchor) { return anchor.name == line.Argument(0); });
    model.anchors.push_back({line.Argument(0), PartFor(line, on ? on->value : scope.part, scope.placement.mirrored),
                             scope.placement.transform * Vec4(line.Point(line.Argument(1)), 1.0f)});
}

int ModelReader::PartFor(const ModelLine& line, const std::string& name, bool mirrored) const {
    // A mirrored copy prefers the twin, so what is on ArmL goes to ArmR. If there is no twin, or
    // the name has no side, it falls back to the name as written.
    if (const int twin = mirrored ? model.FindPart(TwinOf(name)) : -1; twin >= 0) return twin;
    const int index = model.FindPart(name);
    if (index < 0) line.Fail(fmt::format("there is no part \"{}\"; a new one needs a pivot", name));
    return index;
}

bool ModelReader::ReadLighting(const ModelLine& line, const Scope& scope) {
    const auto color = [&](int index) { return PigmentOf(line, line.Argument(index), scope).color; };
    // Starts from what earlier lines have set, so "sky" and "sun" add up. For a command that is
    // not about light the model is left untouched and the caller reports the line.
    Lighting light = model.lighting.value_or(Lighting());
    if (line.command == "sky") {
        light.zenith = color(0);
        light.horizon = color(1);
    } else if (line.command == "sun") {
        light.sun = color(0);
        light.sunAngles = line.Pair(line.Argument(1));
    } else if (line.command == "fill") {
        light.skyFill = color(0);
        light.groundFill = color(1);
    } else if (line.command == "rim") {
        light.rim = color(0);
    } else if (line.command == "haze") {
        light.hazeRange = line.Pair(line.Argument(0));
        if (light.hazeRange.y <= light.hazeRange.x) line.Fail("the haze must end beyond its start");
    } else {
        return false;
    }
    // Having a light at all marks the model as an environment: Model::Load then does not keep it
    // alive, and its crowd mesh is not thinned.
    model.lighting = light;
    return true;
}

void ModelReader::DefineColors(const ModelLine& line, const Scope& scope) {
    line.ExpectArguments(0, 0);
    for (const ModelLine::Option& option : line.options) {
        // A flag defines no colour, but Finished applies it to each colour on the line, so "color
        // blade=#889 metal" gives blade a metal finish.
        if (option.value.empty()) continue;
        if (Includes(placingOptions, option.name)) line.Fail(fmt::format("\"{}\" cannot name a colour", option.name));
        // Stored at once, so a later option on the same line can build on it, as in "base=#889
        // shade=base-".
        palette[option.name] = Finished(PigmentOf(line, option.value, scope), line);
    }
}

Pigment ModelReader::PigmentOf(const ModelLine& line, std::string_view word, const Scope& scope) {
    // Choices are split before the shades are read, so in "red|blue+" the plus belongs to blue
    // alone.
    if (Contains(word, "|")) {
        const std::vector<std::string> choices = Split(word, '|');
        return PigmentOf(line, choices[random.Range(0, Count(choices))], scope);
    }
    // One sign is taken off per call, so "skin--" is darkened twice. Finish and alpha stay. A
    // channel of 0.5 in red becomes 0.5 + 0.22 * 0.5 = 0.61 with "+" and 0.5 * 0.8 = 0.4 with "-".
    if (word.ends_with('+') || word.ends_with('-')) {
        Pigment paint = PigmentOf(line, word.substr(0, word.size() - 1), scope);
        // Shades lean towards violet, as a painter's do; towards black they would look dirty.
        paint.color = word.ends_with('+') ? Lerp(paint.color, Color{1.0f, 1.0f, 0.94f, paint.color.a}, 0.22f)
                                          : paint.color * Color{0.8f, 0.77f, 0.83f, 1.0f};
        return paint;
    }
    const std::string name(word);
    // Swaps hide the palette, and the palette hides literal colours. A swap is already a finished
    // pigment and is not looked up again, so exchanged names cannot go round in circles.
    if (scope.swaps.contains(name)) return scope.swaps.at(name);
    if (palette.contains(name)) return palette.at(name);
    const auto color = Color::Parse(word);
    if (!color) line.Fail(fmt::format("unknown colour \"{}\"", word));
    return {*color};
}
