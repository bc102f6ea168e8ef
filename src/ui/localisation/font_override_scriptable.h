#pragma once

#include <optional>
#include <string>

#include "ui/localisation/loc_languages.h"

// The typeface that labels change to in one language, from data/fonts/<language>_FontOverride.json.
struct FontOverrideScriptable {
    // The finish of a text, as shares of its size.
    struct Material {
        float outline = 0.0f;
        float shadow = 0.0f;
    };

    // Nothing when the language has no such file.
    static std::optional<FontOverrideScriptable> Load(LocLanguages language);

    // Family names, for plain and for rich text. With an empty one the label keeps its own.
    std::string font;
    std::string tmpFont;
    std::optional<Material> normalMaterial;
    std::optional<Material> strokedMaterial;
    std::optional<Material> underlinedMaterial;
    float fontSizePercentage = 1.0f;
    float tmpFontSizePercentage = 1.0f;
};
