/*
 * Creates the texture once, on first need: Write goes through Bind and Bind through Make, which
 * returns at once when there is an id.
 */
#include "engine/render/gl/surface.h"

namespace gl {

Surface::Surface(Vec2i size, GLenum format) : size(size), format(format) { Make(); }

void Surface::Make() const {
    if (id) return;
    glGenTextures(1, &id);
    // Creation works on unit 0, so a first Bind(3) replaces what unit 0 held too.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    const GLint filter = format == GL_RGBA8 ? GL_LINEAR : GL_NEAREST;  // Depths cannot be filtered.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Surface::Write(Vec2i corner, Vec2i extent, const void* pixels) {
    Bind();
    // A pixel is four floats for GL_RGBA32F, and four bytes otherwise.
    const GLenum type = format == GL_RGBA32F ? GL_FLOAT : GL_UNSIGNED_BYTE;
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, extent.x, extent.y, GL_RGBA, type, pixels);
}

void Surface::Bind(int unit) const {
    Make();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
}

}  // namespace gl
