#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/named_enum.h"

// What a whole figure is cast in. Eyes, glows and team colours keep their paint. The shader knows these by number.
NAMED_ENUM(Skin, Painted, Bronze, Silver, Gold, Galaxy);

// How a model is shown, over and above its own colours. Bodies with different materials still share one draw call.
struct Material {
    // "_EnemyToggle", "_SheenVal", "_Stealth", "_Flash" and "_TileSize". Any other name throws.
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    // "_MainTex" scrolls the surfaces that flow; "_OverlayTex" shifts the tiled ones, six tiles to the unit.
    void SetTextureOffset(std::string_view texture, Vec2 offset);
    Vec2 GetTextureOffset(std::string_view texture) const;

    float Opacity() const;

    std::string name;
    Skin skin = Skin::Painted;
    Color tint;            // Multiplies every colour, and its alpha fades the model.
    float enemy = 0.0f;    // 1 is the enemy's red look.
    float sheen = 0.0f;    // A warm highlight, for whatever the player holds or can merge with.
    float stealth = 0.0f;  // 1 is a ghost.
    float flash = 0.0f;    // 1 is all white.
    float tileSize = 1.0f;
    Vec2 flowOffset;
    Vec2 tileOffset;
};

using MaterialPtr = std::shared_ptr<Material>;
