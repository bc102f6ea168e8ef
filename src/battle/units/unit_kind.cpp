/*
 * Builds a UnitKind from JSON and keeps it for the rest of the run. Find looks in the cache and
 * calls Load on a miss; Load lays the kind's own data over the defaults through Layers, and the
 * Read functions fill in one part each. Numbers that must not be zero or negative pass through
 * Positive, so bad data is reported at the value that holds it. Callers keep references to the
 * result, so a loaded kind must never be moved or dropped.
 */
#include "battle/units/unit_kind.h"

#include <map>

#include "engine/base/lists.h"

namespace {

// A kind's own file, over the defaults for its size, over the defaults for all.
class Layers {
public:
    // The size is looked up in the kind's own data alone, since it decides which middle layer
    // applies. The order, most specific first, is what both readers below rely on.
    Layers(const Data& own, const Data& defaults)
        : layers{own, defaults["sizes"][own["size"].As<std::string>()], defaults["all"]} {}

    Data operator[](std::string_view key) const {
        for (const Data& layer : layers) {
            // The first layer that has the key supplies the whole value. Lists and objects are not
            // mixed here; that is what Merged is for.
            if (layer.Has(key)) return layer[key];
        }
        // No layer has the key, so it is asked of the kind's own data, and the lookup is treated
        // as missing there rather than in the defaults.
        return layers.front()[key];
    }

    // The members of an object that every layer may add to, the kind's own last.
    std::vector<std::pair<std::string, Data>> Merged(std::string_view key) const {
        std::vector<std::pair<std::string, Data>> members;
        // Walks from the general to the specific. A member named in two layers appears twice, and
        // a reader that lets later entries win ends up with the kind's own.
        for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
            if (!layer->Has(key)) continue;
            for (auto& member : (*layer)[key].Members()) members.push_back(std::move(member));
        }
        return members;
    }

private:
    std::array<Data, 3> layers;
};

float Positive(const Data& value) {
    // Zero is refused as well; an attack period of 0, for one, would end up as a divisor in
    // GetCurrentDPS.
    if (value.As<float>() <= 0.0f) value.Fail("must be above 0");
    return value.As<float>();
}

RankTable ReadTable(const Data& list) {
    RankTable table{};
    // Entries are looked up by rank less one, so a short list would leave the high ranks without a
    // value.
    if (list.Size() != Count(table)) list.Fail("expected one number for each of the ten ranks");
    for (int i = 0; i < Count(table); ++i) table[i] = Positive(list[i]);
    return table;
}

// A list is taken as it stands, while a single number scales the growth table: 40 over a growth of
// 1, 1.5, 2 begins 40, 60, 80. The table is passed by value, so the caller's stays as it was.
RankTable ReadGrown(const Data& value, RankTable growth) {
    if (value.IsList()) return ReadTable(value);
    for (float& entry : growth) entry *= Positive(value);
    return growth;
}

void ReadFighting(UnitKind& kind, const Layers& file, const Data& growth) {
    const auto stat = [&](std::string_view key) { return ReadGrown(file[key], ReadTable(growth[key])); };
    // Filled by position, so this order has to match the members of UnitStats.
    kind.stats = {stat("health"), stat("damage"), stat("attackPeriod"), stat("moveSpeed")};
    // Kept so that ReadDamageTable can later grow a special's damage just like the plain attack's.
    kind.damageGrowth = ReadTable(growth["damage"]);
    kind.baseAttackRange = Positive(file["range"]);
    kind.enemyStatDampener = file["enemyDampener"].As<float>();
    // May be zero, unlike the values read through Positive: the immunity clock is never below 0,
    // so such a body can be shoved again at once.
    kind.knockbackImmunityLength = file["knockbackImmunity"].As<float>();
    kind.stunImmunityLength = file["stunImmunity"].As<float>();
    kind.baseCurrencyReward = file["coins"].As<int>();
    kind.attackAngle = Positive(file["attackAngle"]);
    kind.lookSpeed = Positive(file["lookSpeed"]);
    kind.inAngleLookSpeed = Positive(file["inAngleLookSpeed"]);
    kind.canAttackAnyFacing = file["attacksAnyFacing"].As<bool>();
    kind.movesDuringSpecial = file["movesDuringSpecial"].As<bool>();
}

UnitKind::Shot ReadShot(const Data& shot) {
    shot.AllowOnly({"projectile", "speed", "muzzle"});
    return {shot["projectile"].As<ProjectileType>(), Positive(shot["speed"]), shot["muzzle"].As<Vec3>()};
}

UnitKind::Sounds ReadSounds(const Data& sounds) {
    sounds.AllowOnly({"attack", "perk", "perkSecondary", "perkLoop", "perkLoopEnd"});
    const auto name = [&](std::string_view key) { return sounds.Get<std::string>(key, ""); };
    return {name("attack"), name("perk"), name("perkSecondary"), name("perkLoop"), name("perkLoopEnd")};
}

// A slot is an object, or only the name of the effect that replaces a lower layer's.
void ReadEffectSlots(UnitKind& kind, const Layers& file) {
    // Slots come from the general layer to the specific, so each entry changes what the earlier
    // ones left.
    for (const auto& [name, value] : file.Merged("effects")) {
        const auto which = ParseEnum<AnimalPFX>(name);
        if (!which) value.Fail("unknown effect slot");
        PFXContainer& slot = kind.effects.at(ToInt(*which));
        if (value.IsText()) {
            // Only the effect changes; pivot, attachment and scaling stay as a lower layer set
            // them.
            slot.pfx = value.As<FXTypes>();
            continue;
        }
        value.AllowOnly({"effect", "at", "attached", "scaled"});
        // An object replaces the slot entirely. What it leaves out takes the defaults given here,
        // not a lower layer's values, and without an effect the slot shows nothing, as ToggleFX
        // skips None.
        slot = {value["at"].As<PfxPivots>(), value.Get("effect", FXTypes::None), value.Get("attached", true),
                value.Get("scaled", false)};
    }
    kind.enemyDeathEffect = file["enemyDeathEffect"].As<FXTypes>();
}

void ReadLooks(UnitKind& kind, const Layers& file) {
    kind.model = file["model"].As<std::string>();
    kind.animator = file["animator"].As<std::string>();
    // Pairs are appended, not replaced: a clip named by both the defaults and the kind is listed
    // twice, the kind's own last.
    for (const auto& [clip, replacement] : file.Merged("clips"))
        kind.clips.emplace_back(clip, replacement.As<std::string>());
    kind.rankScales = ReadTable(file["rankScales"]);
    kind.modelScale = Positive(file["modelScale"]);
    kind.height = Positive(file["height"]);
    kind.altitude = file["altitude"].As<float>();
    kind.previewSizeMultiplier = Positive(file["previewScale"]);
    for (const Vec3& position : file["previewPoses"].List<Vec3>()) kind.previewPoses.push_back({position, {}});
    kind.sheenCurve.curve = file["sheen"].As<Curve>();
    kind.fxColor = file["shotColor"].As<Color>();
    ReadEffectSlots(kind, file);
}

UnitKind Load(Animals animal) {
    static const Data defaults = Data::Load("units/defaults.json");
    const Data own = Data::Load(fmt::format("units/{}.json", animal));
    // Names every key a kind may use, so a mistyped one is caught instead of quietly falling back
    // to a default. A new key has to be added here as well as where it is read.
    own.AllowOnly({"class",
                   "size",
                   "bodies",
                   "footprint",
                   "radius",
                   "health",
                   "damage",
                   "attackPeriod",
                   "moveSpeed",
                   "range",
                   "coins",
                   "enemyDampener",
                   "knockbackImmunity",
                   "stunImmunity",
                   "attackAngle",
                   "lookSpeed",
                   "inAngleLookSpeed",
                   "attacksAnyFacing",
                   "movesDuringSpecial",
                   "shot",
                   "special",
                   "model",
                   "animator",
                   "clips",
                   "modelScale",
                   "rankScales",
                   "height",
                   "altitude",
                   "previewScale",
                   "previewPoses",
                   "sheen",
                   "shotColor",
                   "effects",
                   "enemyDeathEffect",
                   "sounds"});
    const Layers file(own, defaults);

    UnitKind kind{.animal = animal, .className = own["class"].As<std::string>(), .special = file["special"]};
    kind.footprint = file["footprint"].As<Vec2i>();
    const Data bodies = file["bodies"];
    // Either a list of positions or a number that picks a shared formation, counted from one: 3
    // takes the entry at index 2.
    kind.bodies = (bodies.IsList() ? bodies : defaults["formations"][bodies.As<int>() - 1]).List<Vec3>();
    if (kind.bodies.empty()) bodies.Fail("a group needs a body");
    kind.radius = Positive(file["radius"]);
    ReadFighting(kind, file, defaults["growth"]);
    // Read from the kind's own data only, so a shot in the defaults has no effect and a kind
    // without one keeps the member's initial value.
    if (own.Has("shot")) kind.shot = ReadShot(own["shot"]);
    ReadLooks(kind, file);
    // The object comes whole from one layer: a kind that gives any sounds of its own gets none of
    // the default ones.
    kind.sounds = ReadSounds(file["sounds"]);
    return kind;
}

}  // namespace

const UnitKind* UnitKind::Find(int id) {
    // Units hold on to their kind, so a kind read once stays. Files laid over the shipped ones are kinds of their own.
    static std::map<std::pair<std::filesystem::path, Animals>, UnitKind> loaded;
    const auto animal = EnumFromInt<Animals>(id);
    // Null means that the number names no kind. Data that cannot be read is a different matter and
    // is reported from Load.
    if (!animal) return nullptr;
    const std::pair key{Assets::Overlay(), *animal};
    // Checked first because the arguments of emplace are evaluated regardless, and Load would read
    // the data again on every call. If Load throws, nothing is stored and the next call tries
    // again.
    if (!loaded.contains(key)) loaded.emplace(key, Load(*animal));
    // A std::map does not move its elements when others are added, so this pointer stays good as
    // more kinds load.
    return &loaded.at(key);
}

// For callers that cannot go on without the kind: an unknown number throws here, where Find
// returns null.
const UnitKind& UnitKind::Of(int id) {
    const UnitKind* kind = Find(id);
    if (!kind) throw DataError(fmt::format("units/: there is no kind {}", id));
    return *kind;
}

// Follows the rule of ReadGrown, so a special may give one number to be grown by rank or a full
// list to be used unchanged.
RankTable UnitKind::ReadDamageTable(const Data& value) const { return ReadGrown(value, damageGrowth); }
