#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/event.h"
#include "engine/render/gl/surface.h"
#include "engine/render/texture.h"
#include "engine/text/bitmap.h"

// A picture on the graphics card, or a part of one.
struct Patch {
    std::shared_ptr<const gl::Surface> surface;
    TexturePtr texture;                   // Instead of a surface.
    Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};  // Of its bottom left and top right corners.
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

    Patch Fetch(Kind kind, const std::string& key, const std::function<Bitmap()>& paint);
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

    Patch StoreSmall(Band& band, const Bitmap& bitmap);
    Patch StoreLarge(const Bitmap& bitmap);

    std::shared_ptr<gl::Surface> atlas;
    Action beforeReuse;
    Band art;
    Band text;
    std::unordered_map<std::string, Large> large;
    std::uint64_t uses = 0;
};
