/*
 * Parses the effect recipes and hands them out as ParticleEffect objects. The JSON files are
 * gathered into one table by name on first use, and that table serves Load, Names and each "like".
 * A recipe is either a list of layers, read one by one, or a variation on a named recipe, which is
 * read first and then altered. Load keeps one shared effect per name, while Read builds a new one
 * at each call.
 */
#include "engine/particles/particle_effect.h"

#include <map>

#include "engine/base/data.h"

namespace {

// Nine "like" steps in a row pass, at depths 0 to 8; a tenth fails. Without the limit, two recipes
// that name each other would recurse until the stack ran out.
constexpr int deepestLikeness = 8;

const std::map<std::string, Data, std::less<>>& Recipes() {
    static const auto recipes = [] {
        std::map<std::string, Data, std::less<>> all;
        for (const std::string& file : Assets::List("effects", ".json")) {
            for (const auto& [name, recipe] : Data::Load(file).Members()) {
                // emplace leaves an existing entry alone and reports it, so names must be unique
                // across all the files together.
                if (!all.emplace(name, recipe).second) recipe.Fail("there is another effect of this name");
            }
        }
        return all;
    }();
    return recipes;
}

// An empty list is refused because the emitter picks an index from this list for each particle.
std::vector<Color> ReadColors(const Data& colors) {
    if (colors.IsList() && colors.Size() == 0) colors.Fail("expected a colour");
    return colors.IsList() ? colors.List<Color>() : std::vector{colors.As<Color>()};
}

// A curve is also written as one pair, its first and last values.
Curve ReadCurve(const Data& layer, std::string_view key, Curve fallback) {
    if (!layer.Has(key)) return fallback;
    const Data curve = layer[key];
    if (!curve.IsList() || !curve[0].IsNumber()) return curve.As<Curve>();
    const auto ends = curve.As<Vec2>();
    // The pair 1 and 3 gives the first key 2 * (3 - 1) = 4 as its last number.
    return Curve({{0.0f, ends.x, 0.0f, 2.0f * (ends.y - ends.x)}, {1.0f, ends.y}});
}

ParticleLayer ReadLayer(const Data& data) {
    data.AllowOnly({"sprite", "facing", "additive", "follows",   "burst",  "rate",  "duration", "delay",   "life",
                    "offset", "box",    "radius",   "direction", "spread", "speed", "gravity",  "drag",    "orbit",
                    "spin",   "size",   "stretch",  "nearer",    "grow",   "fade",  "color",    "endColor"});
    ParticleLayer layer;
    // The member's present value is the fallback, so a key left out keeps the default from the
    // struct.
    const auto read = [&](std::string_view key, auto& value) { value = data.Get(key, value); };
    read("sprite", layer.sprite);
    read("facing", layer.facing);
    read("additive", layer.additive);
    read("follows", layer.follows);
    read("rate", layer.rate);
    // Needs the rate, so it comes after it. With neither key given the layer bears one particle;
    // with only a rate it has no burst.
    layer.burst = data.Get("burst", layer.rate > 0.0f ? 0 : 1);
    read("duration", layer.duration);
    read("delay", layer.delay);
    read("life", layer.life);
    read("offset", layer.offset);
    read("box", layer.box);
    read("radius", layer.radius);
    read("direction", layer.direction);
    read("spread", layer.spread);
    read("speed", layer.speed);
    read("gravity", layer.gravity);
    read("drag", layer.drag);
    read("orbit", layer.orbit);
    read("spin", layer.spin);
    read("size", layer.size);
    read("stretch", layer.stretch);
    read("nearer", layer.nearer);
    layer.grow = ReadCurve(data, "grow", Curve({{0.0f, 0.4f, 0.0f, 6.0f}, {0.2f, 1.0f}, {1.0f, 0.3f, -1.5f}}));
    layer.fade = ReadCurve(data, "fade", Curve({{0.6f, 1.0f}, {1.0f, 0.0f}}));
    if (data.Has("color")) layer.colors = ReadColors(data["color"]);
    if (data.Has("endColor")) layer.endColor = data["endColor"].As<Color>();

    // A lone number is the outer limit: 30 means from 0 to 30 degrees, not 30 exactly.
    if (data.Has("spread") && data["spread"].IsNumber()) layer.spread.x = 0.0f;
    // The emitter divides by the life, and EndTime takes the second value for the longest. The
    // defaults pass both this check and the next, so a failure points at a key that was given.
    if (layer.life.x <= 0.0f || layer.life.y < layer.life.x) data["life"].Fail("expected a time above zero");
    if (Length(layer.direction) == 0.0f) data["direction"].Fail("expected a direction");
    return layer;
}

ParticleEffect ReadEffect(const Data& recipe, int depth) {
    ParticleEffect effect;
    if (recipe.IsList()) {
        for (const Data& layer : recipe.Items()) effect.layers.push_back(ReadLayer(layer));
        return effect;
    }
    recipe.AllowOnly({"like", "scale", "color", "plus"});
    const auto original = Recipes().find(recipe["like"].As<std::string>());
    if (original == Recipes().end()) recipe["like"].Fail("there is no such effect");
    if (depth > deepestLikeness) recipe["like"].Fail("this effect is like itself");
    effect = ReadEffect(original->second, depth + 1);
    effect.scale *= recipe.Get("scale", 1.0f);
    // Recolours the last inherited layer, so it must run before "plus" adds more. The scale
    // belongs to the whole effect and multiplies along the chain: 1.5 on an original of 2 makes 3,
    // for added layers too.
    if (recipe.Has("color") && !effect.layers.empty()) effect.layers.back().colors = ReadColors(recipe["color"]);
    for (const Data& layer : recipe.Items("plus")) effect.layers.push_back(ReadLayer(layer));
    return effect;
}

}  // namespace

ParticleEffectPtr ParticleEffect::Load(std::string_view name) {
    static std::map<std::string, ParticleEffectPtr, std::less<>> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    const auto recipe = Recipes().find(name);
    if (recipe == Recipes().end()) throw DataError(fmt::format("effects/: there is no effect \"{}\"", name));
    // Read runs before the entry is made, so a recipe that throws leaves nothing in the cache.
    return loaded.emplace(name, Read(recipe->second)).first->second;
}

ParticleEffectPtr ParticleEffect::Read(const Data& recipe) {
    return std::make_shared<ParticleEffect>(ReadEffect(recipe, 0));
}

std::vector<std::string> ParticleEffect::Names() {
    std::vector<std::string> names;
    for (const auto& recipe : Recipes()) names.push_back(recipe.first);
    return names;
}

// Takes the last birth plus the longest life, and the latest of these over the layers. Delay 0.5,
// duration 2 and life up to 1 end at 3.5, or at 2 if stopped at 1. An effect without layers ends
// at 0.
float ParticleEffect::EndTime(float stoppedAt) const {
    float end = 0.0f;
    for (const ParticleLayer& layer : layers) {
        const bool endless = layer.rate > 0.0f && layer.duration == 0.0f;
        const float lastBirth = endless ? stoppedAt : std::min(layer.delay + layer.duration, stoppedAt);
        end = std::max(end, lastBirth + layer.life.y);
    }
    return end;
}
