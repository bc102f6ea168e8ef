#pragma once

#include <GLES3/gl3.h>

#include "engine/base/math.h"

namespace gl {

// A 2D texture on the graphics card, clamped at its edges. Its format is GL_RGBA8 (filtered), GL_RGBA32F or
// GL_DEPTH24_STENCIL8 (not).
class Surface {
public:
    explicit Surface(Vec2i size, GLenum format = GL_RGBA8);
    // One of GL_RGBA8 whose texture is made when it is first written, drawn or asked for its id, or by Make: making a
    // large one is a long wait for some drivers, which a frame that draws something else in its place need not have.
    struct Later {};
    Surface(Vec2i size, Later) : size(size), format(GL_RGBA8) {}
    ~Surface() { glDeleteTextures(1, &id); }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Replaces a rectangle with tightly packed pixels. Their first row lands at the corner's v.
    void Write(Vec2i corner, Vec2i extent, const void* pixels);
    void Bind(int unit = 0) const;
    void Make() const;
    bool IsMade() const { return id != 0; }

    Vec2i Size() const { return size; }
    GLuint Id() const {
        Make();
        return id;
    }

private:
    mutable GLuint id = 0;
    Vec2i size;
    GLenum format;
};

}  // namespace gl
