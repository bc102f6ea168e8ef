/*
 * Finds the member that a property or texture name stands for, so that each setter and its getter
 * share one lookup and both throw on an unknown name.
 */
#include "engine/render/material.h"

#include <stdexcept>

namespace {

constexpr float ghostOpacity = 0.3f;

// Returns which member it is and not its value, so the caller applies it to its own object, to
// read or to write.
float Material::*FloatNamed(std::string_view property) {
    if (property == "_EnemyToggle") return &Material::enemy;
    if (property == "_SheenVal") return &Material::sheen;
    if (property == "_Stealth") return &Material::stealth;
    if (property == "_Flash") return &Material::flash;
    if (property == "_TileSize") return &Material::tileSize;
    throw std::invalid_argument(fmt::format("Materials have no float \"{}\"", property));
}

Vec2 Material::*OffsetNamed(std::string_view texture) {
    if (texture == "_MainTex") return &Material::flowOffset;
    if (texture == "_OverlayTex") return &Material::tileOffset;
    throw std::invalid_argument(fmt::format("Materials have no texture \"{}\"", texture));
}

}  // namespace

void Material::SetFloat(std::string_view property, float value) { this->*FloatNamed(property) = value; }
float Material::GetFloat(std::string_view property) const { return this->*FloatNamed(property); }
void Material::SetTextureOffset(std::string_view texture, Vec2 offset) { this->*OffsetNamed(texture) = offset; }
Vec2 Material::GetTextureOffset(std::string_view texture) const { return this->*OffsetNamed(texture); }

// Tint and stealth multiply: an alpha of 0.5 at full stealth gives 0.5 * 0.3 = 0.15.
float Material::Opacity() const { return tint.a * Lerp(1.0f, ghostOpacity, stealth); }
