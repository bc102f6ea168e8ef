/*
 * Reads the typeface settings of one language from its optional JSON file. A missing file gives no
 * override at all, while a missing entry falls back to its default.
 */
#include "ui/localisation/font_override_scriptable.h"

#include "engine/base/data.h"

namespace {

std::optional<FontOverrideScriptable::Material> ReadMaterial(const Data& file, std::string_view key) {
    // No entry and an empty one differ: the first gives no material, the second a material with
    // neither outline nor shadow.
    if (!file.Has(key)) return std::nullopt;
    file[key].AllowOnly({"outline", "shadow"});
    return FontOverrideScriptable::Material{file[key].Get("outline", 0.0f), file[key].Get("shadow", 0.0f)};
}

}  // namespace

std::optional<FontOverrideScriptable> FontOverrideScriptable::Load(LocLanguages language) {
    const std::string path = fmt::format("fonts/{}_FontOverride.json", language);
    if (!Assets::Find(path)) return std::nullopt;

    const Data file = Data::Load(path);
    // A new setting must be added to this list as well as to the struct and the initialiser below,
    // whose fields have to stay in the order of their declaration.
    file.AllowOnly({"font", "tmpFont", "normalMaterial", "strokedMaterial", "underlinedMaterial", "fontSizePercentage",
                    "tmpFontSizePercentage"});
    return FontOverrideScriptable{
        .font = file.Get<std::string>("font", ""),
        .tmpFont = file.Get<std::string>("tmpFont", ""),
        .normalMaterial = ReadMaterial(file, "normalMaterial"),
        .strokedMaterial = ReadMaterial(file, "strokedMaterial"),
        .underlinedMaterial = ReadMaterial(file, "underlinedMaterial"),
        .fontSizePercentage = file.Get("fontSizePercentage", 1.0f),
        .tmpFontSizePercentage = file.Get("tmpFontSizePercentage", 1.0f),
    };
}
