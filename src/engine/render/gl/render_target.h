#pragma once

#include <optional>

#include "engine/render/gl/surface.h"
#include "engine/render/picture.h"

namespace gl {

// Somewhere to draw other than the window.
class RenderTarget {
public:
    enum class Kind {
        Flat,          // Colour alone.
        Deep,          // With depth and stencil.
        Multisampled,  // Deep, with smooth edges. It has to be copied to another target before it can be read.
        Depths         // Depth and stencil alone, in a surface that shaders can sample.
    };

    explicit RenderTarget(Vec2i size, Kind kind = Kind::Flat);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    void Use() const;  // Drawing goes here from now on, over the whole target.
    void CopyTo(const RenderTarget& other) const;
    void CopyDepthsTo(const RenderTarget& other) const;  // Of the same size, and leaves this one in use.
    Picture Read() const;

    const Surface& Colors() const { return colors.value(); }  // The depths, for a target of depths.
    Vec2i Size() const { return size; }
    GLuint Id() const { return id; }

private:
    GLuint AttachBuffer(GLenum attachment, GLenum format, int samples) const;

    Vec2i size;
    GLuint id = 0;
    GLuint colorBuffer = 0;
    GLuint depthBuffer = 0;
    std::optional<Surface> colors;
};

// Turns a picture upside down: OpenGL counts rows from the bottom.
void FlipRows(Picture& picture);

}  // namespace gl
