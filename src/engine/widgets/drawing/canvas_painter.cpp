#include "engine/widgets/drawing/canvas_painter.h"

#include <algorithm>
#include <chrono>

#include "engine/base/assets.h"
#include "engine/base/log.h"
#include "engine/input/screen.h"
#include "engine/scene/time.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"

namespace {

constexpr Rect whole{{0.0f, 0.0f}, {1.0f, 1.0f}};
constexpr int tallestSmallScreen = 1300;
constexpr float largestPicture = 2000.0f;
// A widget that is scaled up further than this is painted at twice the resolution.
constexpr float blurryScale = 1.35f;
// Pictures of fewer pixels than this in all are painted in the frame that asks for them, as a ticking timer's or a
// health bar's text is: a frame waits only for a new screen's worth of painting. That is more in a larger window, where
// a frame that waits costs more too: drawing the screen takes about as long as the painters take for a quarter of its
// pixels.
constexpr int smallPainting = 128 * 128;
int PaintedAtOnce() { return std::max(smallPainting, Screen::Size().x * Screen::Size().y / 4); }
// The glyphs of a text that has nothing to stand in for it while a window's new size is drawn with stand-ins, where
// every glyph is new: a long timer's, a few milliseconds of painting.
constexpr int glyphsAtOnce = 4 * smallPainting;
// Texts kept shaped, which is more than any screen shows; as many looks of texts and of art are remembered as shown.
constexpr std::size_t mostShapes = 1024;

// A cache key made of the bytes of some plain values and a text.
template <class... Values>
std::string Key(std::string_view text, const Values&... values) {
    std::string key;
    (key.append(reinterpret_cast<const char*>(&values), sizeof(values)), ...);
    return key.append(text);
}

Vec2 PointOf(const Rect& rect, Vec2 share) { return rect.min + rect.Size() * share; }
Vec2 ShareOf(const Rect& rect, Vec2 point) { return (point - rect.min) / rect.Size(); }

// Forgets the older half of what is kept, by when each was last used, which keeps what the screens on show use.
template <class Kept>
void ForgetOlderHalf(std::unordered_map<std::string, Kept>& kept) {
    std::vector<std::uint64_t> uses;
    uses.reserve(kept.size());
    for (const auto& [key, one] : kept) uses.push_back(one.lastUse);
    const auto middle = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2);
    std::ranges::nth_element(uses, middle);
    std::erase_if(kept, [oldest = *middle](const auto& one) { return one.second.lastUse < oldest; });
}

Rect Inscribed(const Rect& rect, Vec2 shape) {
    const Vec2 ratio = rect.Size() / shape;
    const Vec2 half = shape * std::min(ratio.x, ratio.y) / 2.0f;
    return {rect.Centre() - half, rect.Centre() + half};
}

}  // namespace

bool CanvasPainter::DrawAll(gl::Device& device, const WidgetList& widgets, bool mayWait) {
    // The atlas is made for the largest size that the screen may come to, once. A window that grows finds the pictures
    // of its smaller size in it to stand in for its own while they are painted (see PatchOf), and one made smaller
    // keeps those of its larger size: a player who makes the window whole again finds most of them kept. A new atlas
    // would start empty, and making one, tens of megabytes, and waiting for the painters of the old one to finish
    // what they paint would hold the picture still.
    const int atlasWidth = Screen::Largest().y > tallestSmallScreen ? 4096 : 2048;
    if (!store || store->AtlasWidth() < atlasWidth) {
        store.emplace(atlasWidth, [this] { batch.Flush(); });
        // A screen that opens for the first time paints all its art at once rather than one picture after another.
        batch.beforeDrawing = [this] {
            if (!drawingStandIns) store->Finish();
        };
    }
    canvasScale = Canvas::PixelsPerUnit();
    // Until the window's new size is drawn with its own pictures, those of the size before stand in for the ones still
    // being painted: each a whole picture, a little soft for a frame or two, rather than the last picture held or a
    // screen half drawn.
    if (Screen::Size() != drawnAt) resizing = true;
    watching = mayWait;
    standingIn = mayWait && resizing;
    stoodIn = lacking = false;
    lackingGlyphs.clear();

    batch.Begin(device, Screen::Size());
    const std::uint64_t restarts = store->Restarts();
    store->BeginFrame(watching, Time::MonotonicSeconds());
    leftOutNew = false;
    // A frame that opens a screen may have to make room for some of its pictures, and the room is made on the shelf
    // drawn from longest ago. That is often the new screen's own, kept since it was last shown or asked for ahead and
    // not reached yet in this frame: what it puts out would then have to be painted too, and the screen, which lacked
    // little, would wait. So what the new screens will draw is first marked as drawn from, as for a screen about to
    // open; the others drew from theirs in the frame before. A screen may show more in its second frame than in its
    // first, as the store shows the day's new offers once it has laid them out, and the room for those would be made
    // from what the first frame drew, its own pictures too: so it is marked again until a frame after its first is
    // drawn.
    const std::vector<const Canvas*> canvases = CanvasesOf(widgets.Uncovered());
    if (canvases != drawnCanvases || !openedCanvases.empty()) {
        std::vector<WidgetList::Entry> opening;
        for (const WidgetList::Entry& entry : widgets.Uncovered()) {
            if (!std::ranges::binary_search(drawnCanvases, entry.canvas) ||
                std::ranges::binary_search(openedCanvases, entry.canvas)) {
                opening.push_back(entry);
            }
        }
        KeepDrawnFrom(opening);
    }
    DrawEntries(widgets.Uncovered(), nullptr);
    try {
        // A frame that needs more than the atlas holds has already drawn what it gathered before room was made in the
        // atlas, and would meet the same again in the next frame: it paints the rest at once instead of waiting.
        // A screen drawn at a new size has the pictures of the size before to stand in while its own are painted, and
        // paints at once no more than a timer's text.
        const int atOnce = standingIn ? smallPainting : PaintedAtOnce();
        // Its glyphs are few: a frame that would otherwise be drawn with stand-ins does not wait for them.
        if (!lackingGlyphs.empty()) {
            const bool painted = store->PaintGlyphsNow(lackingGlyphs, glyphsAtOnce) &&
                                 std::ranges::none_of(lackingGlyphs, [&](const std::string& key) {
                                     return store->IsUnpainted(PictureStore::Kind::Text, key);
                                 });
            lacking = lacking || !painted;
        }
        const bool painting = mayWait && store->Restarts() == restarts && !store->PaintAhead(atOnce);
        if (painting && (!stoodIn || lacking)) {
            batch.Discard();
            return !standingIn && store->Restarts() == restarts && DrawWithoutNewCanvases(device, widgets);
        }
        // One whose pictures still to be painted all have stand-ins is drawn with those, and the painters go on with
        // its own beside the frames that follow.
        drawingStandIns = painting;
        batch.End();
        drawingStandIns = false;
    } catch (...) {
        // A picture that could not be painted leaves nothing of this frame to be drawn in the next.
        drawingStandIns = false;
        batch.Discard();
        throw;
    }
    drawnAt = Screen::Size();
    resizing = stoodIn;
    openedCanvases.clear();
    std::ranges::set_difference(canvases, drawnCanvases, std::back_inserter(openedCanvases));
    drawnCanvases = canvases;
    return true;
}

void CanvasPainter::DrawEntries(std::span<const WidgetList::Entry> entries, const std::vector<const Canvas*>* only) {
    for (const WidgetList::Entry& entry : entries) {
        if (entry.color.a <= 0.0f || entry.clip.IsEmpty()) continue;
        if (only && !std::ranges::binary_search(*only, entry.canvas)) continue;
        toScreen = entry.toScreen;
        tint = entry.color;
        for (const auto& component : entry.widget->GetNode().Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (!graphic || !graphic->IsEnabled()) continue;
            batch.SetClip(entry.clip);
            graphic->Draw(*this, entry.rect);
        }
    }
}

std::vector<const Canvas*> CanvasPainter::CanvasesOf(std::span<const WidgetList::Entry> entries) {
    std::vector<const Canvas*> canvases;
    canvases.reserve(entries.size());
    for (const WidgetList::Entry& entry : entries) canvases.push_back(entry.canvas);
    std::ranges::sort(canvases);
    const auto [end, last] = std::ranges::unique(canvases);
    canvases.erase(end, last);
    return canvases;
}

bool CanvasPainter::DrawWithoutNewCanvases(gl::Device& device, const WidgetList& widgets) {
    // A screen that opens over the ones on show, as the wheel opens over the menu, waits for its pictures without
    // holding the picture: the screens beneath go on moving until it can be drawn whole. Only where nothing that was
    // drawn has gone, so that what is shown is the screens as they were, and where the new screen does not hide the
    // scene, which this frame has then not drawn.
    const std::span<const WidgetList::Entry> uncovered = widgets.Uncovered();
    const std::vector<const Canvas*> canvases = CanvasesOf(uncovered);
    if (drawnCanvases.empty() || canvases == drawnCanvases || !std::ranges::includes(canvases, drawnCanvases)) {
        return false;
    }
    if (widgets.ScreenCover() && !std::ranges::binary_search(drawnCanvases, uncovered.front().canvas)) return false;
    stoodIn = lacking = false;
    lackingGlyphs.clear();
    batch.Begin(device, Screen::Size());
    DrawEntries(uncovered, &drawnCanvases);
    if (lacking) {
        batch.Discard();
        return false;
    }
    // Everything drawn is painted; the new screen's pictures are left to the painters.
    drawingStandIns = true;
    try {
        batch.End();
    } catch (...) {
        drawingStandIns = false;
        batch.Discard();
        throw;
    }
    drawingStandIns = false;
    leftOutNew = true;
    return true;
}

int CanvasPainter::AskAhead(std::span<const WidgetList::Entry> entries, bool dryRun) {
    if (!store) return 0;
    store->SetAskingAhead(true, dryRun);
    return Ask(entries, dryRun);
}

void CanvasPainter::AskSoon(std::span<const WidgetList::Entry> entries, bool near) {
    if (!store) return;
    // What it has kept is first marked as drawn from, as a frame's pictures are: the room made for the rest must not
    // put out its own, which it would then have to paint again. In a large window one shelf of the atlas holds
    // pictures of many screens, and the one drawn from longest ago was often the screen's own.
    if (!near) store->BeginOpening();
    KeepDrawnFrom(entries, near);
    store->SetAskingSoon(true, false, near);
    Ask(entries, false);
}

void CanvasPainter::KeepDrawnFrom(std::span<const WidgetList::Entry> entries, bool near) {
    if (!store) return;
    store->SetAskingSoon(true, true, near);
    Ask(entries, true);
}

int CanvasPainter::Ask(std::span<const WidgetList::Entry> entries, bool dryRun) {
    canvasScale = Canvas::PixelsPerUnit();
    asking = true;
    measuring = dryRun;
    try {
        for (const WidgetList::Entry& entry : entries) {
            // What lies outside its clip, as the cards of an album scrolled out of view, is not drawn when the screen
            // opens either, and is left to be painted as it scrolls in.
            if (entry.clip.IsEmpty()) continue;
            // As it will be drawn once it has faded in.
            toScreen = entry.toScreen;
            tint = Colors::white;
            for (const auto& component : entry.widget->GetNode().Components()) {
                const auto* graphic = dynamic_cast<const Graphic*>(component.get());
                if (graphic && graphic->IsEnabled()) graphic->Draw(*this, entry.rect);
            }
        }
    } catch (...) {
        asking = false;
        store->SetAskingAhead(false);
        throw;
    }
    asking = false;
    store->SetAskingAhead(false);
    return dryRun ? store->Measured() : 0;
}

void CanvasPainter::DrawTexturesAhead(gl::Device& device) {
    // A portrait is a model drawn close up, a millisecond or two on a software rasteriser.
    constexpr auto enough = std::chrono::milliseconds(3);
    const auto start = std::chrono::steady_clock::now();
    while (!texturesAhead.empty() && std::chrono::steady_clock::now() - start < enough) {
        const TexturePtr texture = texturesAhead.front().lock();
        texturesAhead.pop_front();
        if (texture && !device.IsResident(*texture)) device.MakeResident(*texture);
    }
}

int CanvasPainter::PaintIdle() {
    // A round of a megapixel is a few frames' time on the painters: a screen that is opened meanwhile waits for
    // little, and the screens asked for at Start are whole by the time the player can tap on them.
    constexpr int atOnce = 1024 * 1024;
    return store ? store->PaintIdle(atOnce) : 0;
}

float CanvasPainter::PixelsPerUnit() const {
    return Length(toScreen.y) > canvasScale * blurryScale ? 2.0f * canvasScale : canvasScale;
}

const SvgArt* CanvasPainter::ArtOf(const Sprite& sprite) {
    if (sprite.path.empty()) return nullptr;
    const auto [file, isNew] = files.try_emplace(sprite.path);
    try {
        if (isNew) file->second.emplace(sprite.path);
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
    }
    return file->second ? &*file->second : nullptr;
}

Patch CanvasPainter::PatchOf(const Sprite& sprite, Vec2 size, bool grey) {
    if (sprite.texture) {
        if (asking && !measuring) texturesAhead.push_back(sprite.texture);
        const Vec2i pixels = sprite.texture->Size();
        return {.texture = sprite.texture, .texels = {{}, Vec2(pixels)}, .pixels = pixels};
    }
    const SvgArt* art = ArtOf(sprite);
    if (!art) {
        return store->Fetch(PictureStore::Kind::Art, "", [] {
            Bitmap white(Vec2i(1));
            white.pixels[0] = ~0U;
            return white;
        });
    }
    const float longest = std::min(largestPicture, static_cast<float>(Screen::Height()));
    const Vec2i pixels(glm::clamp(glm::round(size * PixelsPerUnit()), 1.0f, longest));
    const std::string look = Key(sprite.path, sprite.paint.value_or(Colors::clear), grey);
    const std::string key = Key(look, pixels);
    const Patch patch = store->FetchLater(PictureStore::Kind::Art, key, pixels,
                                          [art, pixels, paint = sprite.paint, grey](int top, Bitmap& rows) {
                                              art->PaintRows(pixels, top, rows, paint, grey);
                                          });
    if (!watching || asking) return patch;
    if (!store->IsUnpainted(PictureStore::Kind::Art, key)) {
        auto [shown, isNew] = shownArt.try_emplace(look);
        shown->second = {key, ++showings};
        if (isNew && shownArt.size() > mostShapes) ForgetOlderHalf(shownArt);
        return patch;
    }
    // Its picture at the size before is filtered to this one, as a widget that is scaled is. It is fetched after the
    // new one is asked for, which may make room by putting out what was fetched before.
    if (const auto shown = shownArt.find(look); standingIn && shown != shownArt.end() && shown->second.key != key) {
        const std::optional<Patch> standIn = store->Find(PictureStore::Kind::Art, shown->second.key);
        if (standIn && !store->IsUnpainted(PictureStore::Kind::Art, shown->second.key)) {
            stoodIn = true;
            return *standIn;
        }
    }
    lacking = true;
    return patch;
}

void CanvasPainter::DrawImage(const Image& image, const Rect& bounds) {
    const SvgArt* art = ArtOf(image.sprite);
    if (!art && !image.sprite.path.empty()) return;
    const Vec2 natural = art ? art->Size() : image.sprite ? Vec2(image.sprite.texture->Size()) : bounds.Size();
    const bool sliced = art && art->Slice();
    const Rect rect = image.keepAspect && !sliced ? Inscribed(bounds, natural) : bounds;

    Rect uv = image.uv;
    if (image.tiled) uv.max = uv.min + rect.Size() / (natural * image.artScale);
    if (uv.IsEmpty()) return;
    const Vec2 paintedSize = sliced || image.tiled ? natural * image.artScale : rect.Size() / uv.Size();
    Brush brush{PatchOf(image.sprite, paintedSize, image.grey), image.color * tint, image.additive};

    if (image.fillAmount < 1.0f) {
        if (image.fill == Image::Fill::Clockwise) return DrawSector(brush, rect, image.fillAmount);
        Vec2 reach(1.0f);
        reach[image.fill == Image::Fill::Rightwards ? 0 : 1] = image.fillAmount;
        brush.revealed = Rect{rect.min, PointOf(rect, reach)};
    }
    if (sliced) {
        DrawSliced(brush, rect, *art, image.artScale);
    } else {
        DrawRepeated(brush, rect, uv);
    }
}

void CanvasPainter::DrawSliced(const Brush& brush, const Rect& rect, const SvgArt& art, float artScale) {
    // Borders that do not fit shrink together, so that corners stay round.
    const Edges slice = art.Slice().value();
    const Vec2 room = rect.Size() / glm::max(slice.Total(), 0.001f);
    const float scale = std::min({artScale, room.x, room.y});
    const Rect inner =
        Edges(slice.left * scale, slice.top * scale, slice.right * scale, slice.bottom * scale).Shrink(rect);
    const Rect middle = slice.Shrink({{}, art.Size()});

    const Vec2 points[] = {rect.min, inner.min, inner.max, rect.max};
    const Vec2 shares[] = {whole.min, middle.min / art.Size(), middle.max / art.Size(), whole.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            DrawRect(brush, {{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}},
                     {{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}});
        }
    }
}

void CanvasPainter::DrawRepeated(const Brush& brush, const Rect& rect, const Rect& uv) {
    for (int y = FloorToInt(uv.min.y); y < CeilToInt(uv.max.y); ++y) {
        for (int x = FloorToInt(uv.min.x); x < CeilToInt(uv.max.x); ++x) {
            const Vec2 tile(x, y);
            const Rect part = uv.Intersection({tile, tile + 1.0f});
            DrawRect(brush, {PointOf(rect, ShareOf(uv, part.min)), PointOf(rect, ShareOf(uv, part.max))},
                     {part.min - tile, part.max - tile});
        }
    }
}

void CanvasPainter::DrawSector(const Brush& brush, const Rect& rect, float turns) {
    const auto onRim = [&](float turn) {
        const Vec2 way(std::sin(turn * 2.0f * pi), std::cos(turn * 2.0f * pi));
        const Vec2 share = 0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y));
        return CornerAt(brush, PointOf(rect, share), share);
    };
    if (asking) return;
    const QuadBatch::Corner hub = CornerAt(brush, rect.Centre(), whole.Centre());
    for (int quarter = 0; quarter < CeilToInt(turns * 4.0f); ++quarter) {
        const float start = static_cast<float>(quarter) / 4.0f;
        batch.Add(brush.patch,
                  {hub, onRim(start), onRim(std::min(turns, start + 0.125f)), onRim(std::min(turns, start + 0.25f))},
                  brush.color, brush.additive);
    }
}

void CanvasPainter::DrawRect(const Brush& brush, const Rect& rect, const Rect& part) {
    const Rect shown = brush.revealed ? rect.Intersection(*brush.revealed) : rect;
    if (shown.IsEmpty() || asking) return;
    const auto corner = [&](Vec2 point) { return CornerAt(brush, point, PointOf(part, ShareOf(rect, point))); };
    batch.Add(
        brush.patch,
        {corner(shown.min), corner({shown.max.x, shown.min.y}), corner(shown.max), corner({shown.min.x, shown.max.y})},
        brush.color, brush.additive);
}

void CanvasPainter::Rehearse(gl::Device& device, const gl::RenderTarget& target, Vec2i pictureSize, bool opaque) {
    const auto surface = std::make_shared<gl::Surface>(pictureSize);
    const auto size = Vec2(pictureSize);
    const Patch patch{surface, nullptr, {}, {{0.0f, size.y}, {size.x, 0.0f}}, pictureSize, opaque};
    const Vec2 far = Vec2(target.Size());
    batch.Begin(device, target.Size());
    batch.Add(patch,
              {{{{0.0f, 0.0f}, {0.0f, size.y}}, {{far.x, 0.0f}, size}, {far, {size.x, 0.0f}}, {{0.0f, far.y}, {}}}},
              Colors::white, false);
    batch.End();
}

QuadBatch::Corner CanvasPainter::CornerAt(const Brush& brush, Vec2 point, Vec2 inPicture) const {
    // What is neither turned nor scaled lands on whole pixels, which keeps it sharp. The nudge keeps corners that fall
    // exactly between two pixels from going different ways.
    constexpr float nudge = 0.01f;
    const bool atRest = toScreen.x == Vec2(canvasScale, 0.0f) && toScreen.y == Vec2(0.0f, canvasScale);
    return {atRest ? glm::round(toScreen(point) + nudge) : toScreen(point), PointOf(brush.patch.texels, inPicture)};
}

void CanvasPainter::DrawText(const std::string& text, const TextStyle& style, const Typesetter::Fit& fit,
                             Vec2 topLeft) {
    const float scale = PixelsPerUnit();
    // Fading a text must not shape it again.
    TextStyle solid = style;
    solid.color.a = 1.0f;
    const std::string look = Key(style.font + '\n' + text, fit.fontSize, style.wrap ? fit.wrapWidth : 0.0f, solid.color,
                                 style.outline, style.outlineColor, style.shadow, style.align, style.lineHeight,
                                 style.rich, style.rightToLeft, style.weight);
    const std::string key = Key(look, scale);
    auto [shaped, isNew] = shapes.try_emplace(key);
    shaped->second.lastUse = ++shapings;
    if (isNew) {
        shaped->second.run = std::make_shared<const Typesetter::GlyphRun>(Typesetter::Shape(text, solid, fit, scale));
        if (shapes.size() > mostShapes) ForgetOlderHalf(shapes);
    }
    const std::shared_ptr<const Typesetter::GlyphRun> run = shaped->second.run;
    if (standingIn && !asking) {
        const auto painted = [&](const Typesetter::GlyphRun::Picture& picture) {
            return store->Find(PictureStore::Kind::Text, picture.key) &&
                   !store->IsUnpainted(PictureStore::Kind::Text, picture.key);
        };
        if (!std::ranges::all_of(run->pictures, painted) && DrawStandIn(style, fit, topLeft, look)) {
            // Its own glyphs are painted meanwhile.
            for (const Typesetter::GlyphRun::Picture& picture : run->pictures) {
                if (store->Find(PictureStore::Kind::Text, picture.key)) continue;
                store->FetchLater(PictureStore::Kind::Text, picture.key, picture.size,
                                  [run, &picture] { return Typesetter::PaintGlyph(picture); });
            }
            return;
        }
    }

    // Glyphs are laid on where the picture of the whole text would lie, each from a picture of its own. A screen's new
    // glyphs are painted together by the painters, as its art is, and a few at once, as a small picture is. Each is
    // laid on before the next is fetched, since fetching may make room in the atlas by putting out what was fetched
    // before.
    const float margin = static_cast<float>(Typesetter::Margin(style, fit, scale)) / scale;
    const Vec2 corner = topLeft + Vec2(-margin, margin);
    const Color color = tint.WithAlpha(tint.a * style.color.a);
    bool allPainted = true;
    for (const Typesetter::GlyphRun::Quad& quad : run->quads) {
        const Typesetter::GlyphRun::Picture& picture = run->pictures[quad.picture];
        // Most glyphs are kept already, and their painting need not be made.
        const std::optional<Patch> kept = store->Find(PictureStore::Kind::Text, picture.key);
        const Patch patch = kept ? *kept
                                 : store->FetchLater(PictureStore::Kind::Text, picture.key, picture.size,
                                                     [run, &picture] { return Typesetter::PaintGlyph(picture); });
        if (watching && store->IsUnpainted(PictureStore::Kind::Text, picture.key)) allPainted = false;
        const Vec2 size = Vec2(patch.pixels) / scale;
        const Vec2 min = corner + Vec2(quad.corner.x, -quad.corner.y) / scale - Vec2(0.0f, size.y);
        DrawRect({patch, quad.color * color}, {min, min + size}, whole);
    }
    if (!watching || asking) return;
    if (!allPainted) {
        // A text that has nothing to stand in for it while the window's new size is drawn with stand-ins, such as a
        // timer's next second, is painted at once, if it can be (see DrawAll).
        if (!standingIn) {
            lacking = true;
            return;
        }
        for (const Typesetter::GlyphRun::Picture& picture : run->pictures) {
            if (store->IsUnpainted(PictureStore::Kind::Text, picture.key)) lackingGlyphs.push_back(picture.key);
        }
        return;
    }
    auto [shown, isNewLook] = shownText.try_emplace(look);
    shown->second = {run, scale, ++showings};
    if (isNewLook && shownText.size() > mostShapes) ForgetOlderHalf(shownText);
}

bool CanvasPainter::DrawStandIn(const TextStyle& style, const Typesetter::Fit& fit, Vec2 topLeft,
                                const std::string& look) {
    const auto shown = shownText.find(look);
    if (shown == shownText.end()) return false;
    const Typesetter::GlyphRun& run = *shown->second.run;
    const float scale = shown->second.scale;
    std::vector<Patch> patches;
    patches.reserve(run.pictures.size());
    for (const Typesetter::GlyphRun::Picture& picture : run.pictures) {
        const std::optional<Patch> kept = store->Find(PictureStore::Kind::Text, picture.key);
        if (!kept || store->IsUnpainted(PictureStore::Kind::Text, picture.key)) return false;
        patches.push_back(*kept);
    }
    // Laid on as at its own size, where the units are the same and each glyph's picture is a little larger or smaller.
    const float margin = static_cast<float>(Typesetter::Margin(style, fit, scale)) / scale;
    const Vec2 corner = topLeft + Vec2(-margin, margin);
    const Color color = tint.WithAlpha(tint.a * style.color.a);
    for (const Typesetter::GlyphRun::Quad& quad : run.quads) {
        const Vec2 size = Vec2(patches[quad.picture].pixels) / scale;
        const Vec2 min = corner + Vec2(quad.corner.x, -quad.corner.y) / scale - Vec2(0.0f, size.y);
        DrawRect({patches[quad.picture], quad.color * color}, {min, min + size}, whole);
    }
    stoodIn = true;
    return true;
}

void CanvasPainter::DrawStamp(const Sprite& sprite, const Rect& rect, const Affine& place, Color color, bool additive) {
    const Brush brush{PatchOf(sprite, rect.Size(), false), color * tint, additive};
    const Affine widget = std::exchange(toScreen, toScreen * place);
    DrawRect(brush, rect, whole);
    toScreen = widget;
}
