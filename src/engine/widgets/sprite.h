#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/color.h"

class Texture;

// A picture that an Image can show: an SVG file by its asset path ("icons/coin.svg"), or a texture.
//
// An SVG whose root has data-slice="left top right bottom" keeps those borders when it is stretched.
struct Sprite {
    Sprite() = default;
    Sprite(const char* path) : path(path) {}
    Sprite(std::string path) : path(std::move(path)) {}
    template <class AnyTexture>
    Sprite(std::shared_ptr<AnyTexture> texture) : texture(std::move(texture)) {}

    // The same art with its shapes of class "pale", "light", "base", "dark" and "deep" in shades of one colour.
    Sprite Painted(Color color) const {
        Sprite painted = *this;
        painted.paint = color;
        return painted;
    }

    explicit operator bool() const { return !path.empty() || texture; }
    bool operator==(const Sprite&) const = default;

    std::string path;
    std::shared_ptr<const Texture> texture;
    std::optional<Color> paint;
};
