/*
 * Owns a framebuffer together with its attachments: textures where shaders are to sample the
 * result, renderbuffers where they are not. The constructor leaves the new framebuffer bound but
 * does not touch the viewport, so Use comes before drawing. CopyTo and Read move the framebuffer
 * bindings as well and do not put them back.
 */
#include "engine/render/gl/render_target.h"

#include <algorithm>

#include "engine/render/graphics_error.h"

namespace gl {

namespace {
constexpr int smoothSamples = 4;  // Every OpenGL ES 3 driver offers this many.
}

RenderTarget::RenderTarget(Vec2i size, Kind kind) : size(size) {
    glGenFramebuffers(1, &id);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    // Zero samples asks for ordinary storage, which lets Deep and Multisampled share AttachBuffer.
    // Colour and depth get the same count, as a complete framebuffer requires.
    const int samples = kind == Kind::Multisampled ? smoothSamples : 0;
    if (kind == Kind::Depths) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D,
                               colors.emplace(size, GL_DEPTH24_STENCIL8).Id(), 0);
        // This framebuffer has no colour attachment, so writing and reading colour are both
        // switched off.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    } else if (samples > 0) {
        colorBuffer = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors.emplace(size).Id(), 0);
    }
    if (kind == Kind::Deep || kind == Kind::Multisampled) {
        depthBuffer = AttachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw GraphicsError("The graphics driver cannot draw a picture of this size.");
    }
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &id);
    // A buffer that this kind does not use is still 0, which OpenGL ignores.
    glDeleteRenderbuffers(1, &colorBuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
}

GLuint RenderTarget::AttachBuffer(GLenum attachment, GLenum format, int samples) const {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

void RenderTarget::Use() const {
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyTo(const RenderTarget& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.id);
    // Targets of different sizes are stretched with filtering. OpenGL ES cannot stretch while it
    // resolves samples, so a Multisampled target has to be copied to one of its own size.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, other.size.x, other.size.y, GL_COLOR_BUFFER_BIT,
                      size == other.size ? GL_NEAREST : GL_LINEAR);
}

void RenderTarget::CopyDepthsTo(const RenderTarget& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.id);
    // Depths can only be copied with GL_NEAREST and between equal formats.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    Use();
}

Picture RenderTarget::Read() const {
    Picture picture(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    FlipRows(picture);
    return picture;
}

void FlipRows(Picture& picture) {
    const std::ptrdiff_t row = std::ptrdiff_t{picture.size.x} * 4;
    // The middle row of an odd height stays put: with 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < picture.size.y / 2; ++y) {
        const auto top = picture.bytes.begin() + y * row;
        std::swap_ranges(top, top + row, picture.bytes.end() - (y + 1) * row);
    }
}

}  // namespace gl
