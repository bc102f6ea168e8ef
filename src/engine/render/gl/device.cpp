#include "engine/render/gl/device.h"

#include <malloc.h>

#include <array>

#include "engine/base/strings.h"
#include "engine/render/gl/saved_state.h"

namespace gl {

namespace {

// A software driver takes and frees megabytes for every frame. Were the allocator to hand them back to the system each
// time, a third of the frame would go on faulting them in again.
void KeepFreedMemory() {
    constexpr int megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 128 * megabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * megabyte);
}

}  // namespace

const char* const Device::wholeViewport = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 1.0, 1.0);
})";

Device::Device() {
    if (!glGetString(GL_VERSION)) ownContext.emplace();
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (Contains(driver, "llvmpipe")) KeepFreedMemory();
    drawsInSoftware = Contains(driver, "llvmpipe") || Contains(driver, "softpipe");
    // Every colour that the engine draws is multiplied by its alpha, so one way of blending serves for all.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Device::Bind(const Texture& texture, int unit) {
    const Resident& resident = ResidentOf(texture);
    (resident.painted ? *resident.painted : resident.drawn.value().Colors()).Bind(unit);
}

bool Device::IsResident(const Texture& texture) const {
    const auto found = textures.find(&texture);
    return found != textures.end() && found->second.owner.lock().get() == &texture;
}

RenderTarget& Device::TargetOf(const RenderTexture& texture) { return ResidentOf(texture).drawn.value(); }
RenderTarget& Device::TargetOf(const DepthTexture& texture) { return ResidentOf(texture).drawn.value(); }

Device::Resident& Device::ResidentOf(const Texture& texture) {
    Resident& resident = textures[&texture];
    if (resident.owner.expired()) {  // New, or left by a dead texture at the same address.
        resident.painted.reset();
        resident.drawn.reset();
        Fill(resident, texture);
        resident.owner = texture.shared_from_this();
    }
    return resident;
}

void Device::Fill(Resident& resident, const Texture& texture) {
    if (const auto* drawn = dynamic_cast<const RenderTexture*>(&texture)) {
        const SavedState saved;
        resident.drawn.emplace(texture.Size()).Use();
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        if (drawn->drawer) drawn->drawer(*this, *resident.drawn);
        return;
    }
    if (dynamic_cast<const DepthTexture*>(&texture)) {
        const SavedState saved;
        resident.drawn.emplace(texture.Size(), RenderTarget::Kind::Depths).Use();
        glClearDepthf(1.0f);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        return;
    }
    Picture picture = texture.painter();
    FlipRows(picture);
    resident.painted.emplace(picture.size).Write({}, picture.size, picture.bytes.data());
}

void Device::Draw(const Geometry& geometry, int firstIndex, int indexCount, int instances) {
    if (indexCount == 0) return;
    geometry.Bind();
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
    const auto* offset = reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset, instances);
    stats.drawCalls += 1;
    stats.triangles += indexCount / 3 * instances;
}

void Device::FillViewport() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.drawCalls += 1;
    stats.triangles += 1;
}

void Device::BeginFrame() {
    stats = {};
    std::erase_if(textures, [](const auto& entry) { return entry.second.owner.expired(); });
}

}  // namespace gl
