#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/gl/surface.h"
#include "engine/render/texture.h"
#include "engine/text/bitmap.h"
#include "engine/widgets/drawing/painting_crew.h"

// A picture on the graphics card, or a part of one.
struct Patch {
    std::shared_ptr<const gl::Surface> surface;
    TexturePtr texture;  // Instead of a surface.
    // Where its bottom left and top right corners lie, in texels from `origin`, a texel corner of the surface. Sampling
    // is worked out from the origin, so that a picture comes out the same wherever it lies in the atlas.
    Vec2i origin;
    Rect texels;
    Vec2i pixels;
    bool opaque = false;
};

// Keeps painted art and text on the graphics card, within a fixed budget. Small pictures share one atlas, so that most
// of a screen is a single batch; large ones get a surface each. A part of the store that is full starts afresh.
class PictureStore {
public:
    // Text has a part of its own because it churns: a ticking timer must not push out the art.
    enum class Kind { Art, Text };

    // `beforeReuse` is called before pictures that were handed out are overwritten.
    PictureStore(int atlasWidth, Action beforeReuse);
    ~PictureStore();

    Patch Fetch(Kind kind, const std::string& key, const std::function<Bitmap()>& paint);
    // The same for a picture whose size is known ahead: its place is kept now, and it is painted by Finish, together
    // with the others asked for since, on a few threads. Until then it must not be drawn. `paint` may run on any
    // thread.
    Patch FetchLater(Kind kind, const std::string& key, Vec2i pixels, std::function<Bitmap()> paint);
    void Finish();
    // Says whether every picture asked for so far is painted. Those that are not, if they come to `atOnce` pixels or
    // more, are painted meanwhile, on the helpers alone, so that the caller may go on and ask again in its next frame;
    // fewer are painted at once. Finish completes them at once too.
    bool PaintAhead(int atOnce);
    int AtlasWidth() const { return atlas->Size().x; }

private:
    // A band of the atlas that is filled with shelves of pictures of about one height.
    struct Band {
        struct Shelf {
            int y = 0;
            int height = 0;
            int used = 0;
        };

        std::optional<Vec2i> Allocate(Vec2i size, int width);

        int start = 0;
        int end = 0;
        std::vector<Shelf> shelves;
        std::unordered_map<std::string, Patch> patches;
    };

    struct Large {
        Patch patch;
        std::uint64_t lastUse = 0;
    };

    // Where a picture goes, and the surface that holds it.
    struct Place {
        std::shared_ptr<gl::Surface> surface;
        Vec2i corner;
    };

    // A picture whose place is kept and which is still to be painted.
    struct Pending {
        Kind kind;
        std::string key;
        Vec2i pixels;
        Place place;
        std::function<Bitmap()> paint;
    };

    std::optional<Patch> Find(Kind kind, const std::string& key);
    Band& BandOf(Kind kind);
    bool IsLarge(Vec2i size) const;
    Place PlaceSmall(Band& band, Vec2i size);
    Place PlaceLarge(Vec2i size);
    Patch Keep(Kind kind, const std::string& key, const Patch& patch);

    std::shared_ptr<gl::Surface> atlas;
    Action beforeReuse;
    Band art;
    Band text;
    std::unordered_map<std::string, Large> large;
    std::uint64_t uses = 0;
    std::vector<Pending> pending;
    // The pictures being painted by PaintAhead's helpers.
    struct Round;
    std::unique_ptr<Round> round;
    std::unique_ptr<Round> Begin();
    void Complete(Round& done);
    PaintingCrew crew;  // Last, so that it has stopped before what it paints for goes.
};
