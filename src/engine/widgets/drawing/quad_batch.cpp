#include "engine/widgets/drawing/quad_batch.h"

#include <utility>

#include "engine/base/lists.h"

namespace {

constexpr const char* vertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerTexel;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec2 pictureOrigin;
uniform vec2 screen;
out vec2 texel;
flat out vec2 origin;
flat out vec4 color;
void main() {
    texel = cornerTexel;
    origin = pictureOrigin;
    color = cornerColor;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

// The point to sample is carried in texels of the picture itself, and rounded to a 1024th of a texel (finer than
// filtering tells apart) before it is moved to where the picture lies. That move and the scaling to the texture are
// then exact, so the picture is filtered alike wherever the atlas put it, and what was drawn before cannot change how
// it looks.
constexpr const char* fragmentShader = R"(
uniform sampler2D picture;
in vec2 texel;
flat in vec2 origin;
flat in vec4 color;
out vec4 result;
void main() {
    vec2 at = origin + floor(texel * 1024.0 + 0.5) / 1024.0;
    result = texture(picture, at / vec2(textureSize(picture, 0))) * color;
})";

}  // namespace

QuadBatch::QuadBatch()
    : program(vertexShader, fragmentShader),
      geometry(sizeof(Vertex), {{2, GL_FLOAT, offsetof(Corner, position)},
                                {2, GL_FLOAT, offsetof(Corner, texel)},
                                {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                {2, GL_FLOAT, offsetof(Vertex, origin)}}) {}

void QuadBatch::Begin(gl::Device& target, Vec2i screenSize) {
    device = &target;
    screen = screenSize;
    clip = {{}, screen};
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void QuadBatch::SetClip(const Rect& pixels) {
    if (pixels != clip) Cut();
    clip = pixels;
}

void QuadBatch::Add(const Patch& patch, const std::array<Corner, 4>& corners, Color color, bool additive) {
    if (patch.surface != source.surface || patch.texture != source.texture) {
        Cut();
        source = patch;
    }
    blends = blends || !patch.opaque || color.a < 1.0f || additive;

    // With the alpha multiplied in, a colour without alpha is added to what lies beneath.
    const Vec4 clamped = glm::clamp(color.Rgba(), 0.0f, 1.0f);
    const glm::u8vec4 bytes(Vec4(Vec3(clamped), additive ? 0.0f : 1.0f) * clamped.a * 255.0f + 0.5f);
    for (const int offset : {0, 1, 2, 0, 2, 3}) indices.push_back(Count(vertices) + offset);
    for (const Corner& corner : corners) vertices.push_back({corner, bytes, patch.origin});
}

void QuadBatch::Cut() {
    const int first = runs.empty() ? 0 : runs.back().first + runs.back().count;
    if (first == Count(indices)) return;
    runs.push_back({source, clip, std::exchange(blends, false), first, Count(indices) - first});
}

void QuadBatch::Flush() {
    Cut();
    if (runs.empty()) return;
    if (beforeDrawing) beforeDrawing();
    // First, since a texture may draw itself when it is first bound.
    glDisable(GL_SCISSOR_TEST);
    for (const Run& run : runs) {
        if (run.source.texture) device->Bind(*run.source.texture);
    }
    geometry.Upload(vertices, indices);
    program.Use();
    program.Set("screen", screen);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const Run& run : runs) {
        if (run.source.texture) {
            device->Bind(*run.source.texture);
        } else {
            run.source.surface->Bind();
        }
        (run.blends ? glEnable : glDisable)(GL_BLEND);
        const Vec2i corner(glm::round(run.clip.min));
        const Vec2i size = glm::max(Vec2i(glm::round(run.clip.max)) - corner, 0);
        glScissor(corner.x, corner.y, size.x, size.y);
        device->Draw(geometry, run.first, run.count);
    }
    runs.clear();
    vertices.clear();
    indices.clear();
}

void QuadBatch::Discard() {
    runs.clear();
    vertices.clear();
    indices.clear();
    source = {};
    blends = false;
}

void QuadBatch::End() {
    Flush();
    source = {};
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}
