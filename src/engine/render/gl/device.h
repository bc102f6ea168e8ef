#pragma once

#include <map>
#include <memory>
#include <optional>
#include <typeindex>

#include "engine/render/draw_stats.h"
#include "engine/render/gl/geometry.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/texture.h"

namespace gl {

// The graphics card, and everything that the game keeps on it. It uses the window's context where there is one, and
// makes an offscreen one otherwise. Only the engine's own drawing code includes this.
class Device {
public:
    Device();

    // The one T of this device, made on first use and destroyed while the context is still there: the place for a
    // painter's programs and buffers.
    template <class T>
    T& Get() {
        std::shared_ptr<void>& slot = painters[typeid(T)];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    template <class T>
    bool Has() const {
        return painters.contains(typeid(T));
    }

    // Paints or draws the texture first if it is new, leaving all other state as it was.
    void Bind(const Texture& texture, int unit = 0);
    // Whether the texture is on the card already; and the painting or drawing that its first binding would do, now.
    bool IsResident(const Texture& texture) const;
    void MakeResident(const Texture& texture) { ResidentOf(texture); }
    RenderTarget& TargetOf(const RenderTexture& texture);
    RenderTarget& TargetOf(const DepthTexture& texture);

    void Draw(const Geometry& geometry, int firstIndex, int indexCount, int instances = 1);
    // One triangle over the whole viewport, for a program whose vertex shader is `wholeViewport`.
    void FillViewport();
    static const char* const wholeViewport;

    // Starts counting afresh, and lets go of the textures that nobody holds any more.
    void BeginFrame();
    DrawStats Stats() const { return stats; }

    // Whether the scene is drawn with smoothed edges. A software rasteriser without a graphics card takes more than
    // twice as long over a frame with them, which would cost the window its frame rate, so the window's frames leave
    // them rough there; still pictures, looked at closely and in no hurry, keep them on every driver.
    bool DrawsInSoftware() const { return drawsInSoftware; }
    bool SmoothsEdges() const { return smoothsEdges; }
    void SmoothEdges(bool smooth) { smoothsEdges = smooth; }

private:
    struct Resident {
        std::weak_ptr<const Texture> owner;
        std::optional<Surface> painted;
        std::optional<RenderTarget> drawn;
    };

    Resident& ResidentOf(const Texture& texture);
    void Fill(Resident& resident, const Texture& texture);

    std::optional<OffscreenContext> ownContext;  // First, so that it goes last.
    std::map<std::type_index, std::shared_ptr<void>> painters;
    std::map<const Texture*, Resident> textures;
    DrawStats stats;
    bool drawsInSoftware = false;
    bool smoothsEdges = true;
};

}  // namespace gl
