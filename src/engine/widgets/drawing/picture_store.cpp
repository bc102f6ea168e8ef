#include "engine/widgets/drawing/picture_store.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int border = 1;
constexpr int shelfStep = 8;

int Area(Vec2i size) { return size.x * size.y; }

// Sends a bitmap with its edge pixels repeated around it, so that filtering never picks up a neighbour.
Patch Upload(const std::shared_ptr<gl::Surface>& surface, Vec2i corner, const Bitmap& bitmap) {
    const Vec2i padded = bitmap.size + 2 * border;
    std::vector<std::uint32_t> rgba;
    rgba.reserve(Area(padded));
    std::uint32_t common = ~0U;
    for (int y = -border; y < bitmap.size.y + border; ++y) {
        const std::uint32_t* row = &bitmap.pixels[Clamp(y, 0, bitmap.size.y - 1) * bitmap.size.x];
        for (int x = -border; x < bitmap.size.x + border; ++x) {
            const std::uint32_t argb = row[Clamp(x, 0, bitmap.size.x - 1)];
            rgba.push_back((argb & 0xFF00FF00) | (argb >> 16 & 0xFF) | (argb & 0xFF) << 16);
            common &= argb;
        }
    }
    surface->Write(corner, padded, rgba.data());

    const Vec2 first = Vec2(corner + border) / Vec2(surface->Size());
    const Vec2 last = Vec2(corner + border + bitmap.size) / Vec2(surface->Size());
    return {surface, nullptr, {{first.x, last.y}, {last.x, first.y}}, bitmap.size, common >> 24 == 0xFF};
}

}  // namespace

PictureStore::PictureStore(int atlasWidth, Action beforeReuse)
    : atlas(std::make_shared<gl::Surface>(Vec2i(atlasWidth))), beforeReuse(std::move(beforeReuse)) {
    art.end = text.start = atlasWidth * 5 / 8;
    text.end = atlasWidth;
}

Patch PictureStore::Fetch(Kind kind, const std::string& key, const std::function<Bitmap()>& paint) {
    Band& band = kind == Kind::Art ? art : text;
    if (const auto found = band.patches.find(key); found != band.patches.end()) return found->second;
    if (const auto found = large.find(key); found != large.end()) {
        found->second.lastUse = ++uses;
        return found->second.patch;
    }

    const Bitmap bitmap = paint();
    if (bitmap.size.x > AtlasWidth() / 2 || bitmap.size.y > AtlasWidth() / 8) {
        return (large[key] = {StoreLarge(bitmap), ++uses}).patch;
    }
    return band.patches[key] = StoreSmall(band, bitmap);
}

std::optional<Vec2i> PictureStore::Band::Allocate(Vec2i size, int width) {
    const int height = (size.y + shelfStep - 1) / shelfStep * shelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height < height || shelf.height > height * 3 / 2 || shelf.used + size.x > width) continue;
        return Vec2i(std::exchange(shelf.used, shelf.used + size.x), shelf.y);
    }
    const int y = shelves.empty() ? start : shelves.back().y + shelves.back().height;
    if (y + height > end) return std::nullopt;
    shelves.push_back({y, height, size.x});
    return Vec2i(0, y);
}

Patch PictureStore::StoreSmall(Band& band, const Bitmap& bitmap) {
    const Vec2i padded = bitmap.size + 2 * border;
    auto corner = band.Allocate(padded, AtlasWidth());
    if (!corner) {
        beforeReuse();
        band.shelves.clear();
        band.patches.clear();
        corner = band.Allocate(padded, AtlasWidth());
    }
    return Upload(atlas, corner.value(), bitmap);
}

Patch PictureStore::StoreLarge(const Bitmap& bitmap) {
    int pixels = Area(bitmap.size);
    for (const auto& [key, kept] : large) pixels += Area(kept.patch.pixels);
    while (!large.empty() && pixels > 2 * Area(atlas->Size())) {
        const auto oldest = std::ranges::min_element(large, {}, [](const auto& kept) { return kept.second.lastUse; });
        pixels -= Area(oldest->second.patch.pixels);
        large.erase(oldest);
    }
    return Upload(std::make_shared<gl::Surface>(bitmap.size + 2 * border), {}, bitmap);
}
