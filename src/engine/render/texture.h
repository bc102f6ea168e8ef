#pragma once

#include <functional>
#include <memory>

#include "engine/render/picture.h"

namespace gl {
class Device;
class RenderTarget;
}  // namespace gl

// A picture for the graphics card, held by shared pointer. Making one costs nothing: its pixels are painted and sent
// when it is first drawn, and let go after its last owner. Its UV (0, 0) is the bottom left corner.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    using Painter = std::function<Picture()>;

    Texture(Vec2i size, Painter painter) : size(size), painter(std::move(painter)) {}
    virtual ~Texture() = default;

    Vec2i Size() const { return size; }

private:
    friend class gl::Device;

    Vec2i size;
    Painter painter;
};

// A texture that the graphics card draws itself: a camera's target, or a portrait. It starts out transparent.
class RenderTexture final : public Texture {
public:
    using Drawer = std::function<void(gl::Device&, gl::RenderTarget&)>;

    // A drawer fills the texture once, when it is first shown.
    explicit RenderTexture(Vec2i size, Drawer drawer = {}) : Texture(size, {}), drawer(std::move(drawer)) {}

private:
    friend class gl::Device;

    Drawer drawer;
};

// The depths that a camera's drawing left, from 0 at its near plane to 1 at its far one, kept by the graphics card
// each time the camera draws. It starts out at 1 all over. The depths come as red when a shader samples it.
class DepthTexture final : public Texture {
public:
    explicit DepthTexture(Vec2i size) : Texture(size, {}) {}
};

using TexturePtr = std::shared_ptr<const Texture>;
