#include "engine/widgets/drawing/picture_store.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <utility>

#include "engine/base/log.h"
#include "engine/text/typesetter.h"

namespace {

constexpr int border = 1;
constexpr int shelfStep = 8;

int Area(Vec2i size) { return size.x * size.y; }

// What is asked for ahead must leave this share of each band free for what the frames ask for meanwhile, or a screen
// that was not foreseen would have to put out art that was on show lately.
constexpr int bandKeptFree = 4;  // A quarter.
// The atlas of a window up to a phone's own size; a larger window has one twice as wide.
constexpr int smallAtlas = 2048;

// A picture that no frame has drawn from for this long belongs to a screen that was left, and may make way for one
// asked for ahead. Both counts must have passed: seconds, so that a screen on show through a few long frames (a busy
// machine, a window that was hidden) keeps its pictures, and frames, so that one that was shown a moment ago by a
// window that stood still is not taken for one left long since.
constexpr double staleSeconds = 3.0;
constexpr std::size_t staleFrames = 30;

std::string AheadId(PictureStore::Kind kind, const std::string& key) { return static_cast<char>(kind) + key; }

// Painting is mostly Cairo's, Pango's and librsvg's work, which share nothing between pictures.
constexpr unsigned mostPainters = 4;
// Art of more pixels than this is painted in bands of rows, on several painters at once, when a window's frame waits
// for it. Each band costs a reading of the document and a walk through all of it: detailed art in bands much smaller
// than this would cost more than it saves.
constexpr int bandPixels = 256 * 1024;
// At most so many bands for each painter, so that a painter that is done early takes another's share.
constexpr int bandsPerPainter = 2;

// The bitmap's first row is at the origin, so its bottom left corner lies its height above it.
Patch PatchAt(const std::shared_ptr<gl::Surface>& surface, Vec2i corner, Vec2i size, bool opaque) {
    return {surface, nullptr, corner + border, {{0.0f, static_cast<float>(size.y)}, {static_cast<float>(size.x), 0.0f}},
            size,    opaque};
}

// A bitmap as the graphics card takes it, with its edge pixels repeated around it, so that filtering never picks up a
// neighbour. Made wherever it was painted, so that the main thread only sends it; a picture painted in bands is made a
// band at a time into its own rows.
struct Padded {
    Vec2i size;
    std::unique_ptr<std::uint32_t[]> rgba;
    bool opaque = false;

    Padded() = default;
    // Left unset, since every row is written by one band or another: a large picture is not cleared on the main thread.
    explicit Padded(Vec2i pictureSize)
        : size(pictureSize + 2 * border), rgba(std::make_unique_for_overwrite<std::uint32_t[]>(Area(size))) {}

    // Takes the rows of the picture from `top`, with the border beside them and, at the picture's top and bottom, the
    // rows of the border too. Says whether every pixel of them is opaque.
    bool Take(const Bitmap& rows, int top) {
        const int height = size.y - 2 * border;
        const int first = top == 0 ? -border : top;
        const int end = top + rows.size.y == height ? height + border : top + rows.size.y;
        std::uint32_t common = ~0U;
        std::uint32_t* out = &rgba[static_cast<std::size_t>(first + border) * size.x];
        for (int y = first; y < end; ++y) {
            const std::uint32_t* row =
                &rows.pixels[static_cast<std::size_t>(Clamp(y, 0, height - 1) - top) * rows.size.x];
            for (int x = -border; x < rows.size.x + border; ++x) {
                const std::uint32_t argb = row[Clamp(x, 0, rows.size.x - 1)];
                *out++ = (argb & 0xFF00FF00) | (argb >> 16 & 0xFF) | (argb & 0xFF) << 16;
                common &= argb;
            }
        }
        return common >> 24 == 0xFF;
    }
};

Padded Pad(const Bitmap& bitmap) {
    Padded padded(bitmap.size);
    padded.opaque = padded.Take(bitmap, 0);
    return padded;
}

Patch Upload(const std::shared_ptr<gl::Surface>& surface, Vec2i corner, const Padded& padded) {
    surface->Write(corner, padded.size, padded.rgba.get());
    return PatchAt(surface, corner, padded.size - 2 * border, padded.opaque);
}

}  // namespace

PictureStore::PictureStore(int atlasWidth, Action beforeReuse)
    : atlas(std::make_shared<gl::Surface>(Vec2i(atlasWidth))),
      beforeReuse(std::move(beforeReuse)),
      // The game's own font is loaded by each painter while the first screen is still being laid out.
      crew(std::clamp(std::thread::hardware_concurrency(), 1U, mostPainters) - 1,
           [] { Typesetter::Measure("0", TextStyle()); }) {
    art.end = text.start = atlasWidth * 5 / 8;
    text.end = atlasWidth;
}

PictureStore::~PictureStore() = default;

struct PictureStore::Round {
    // A picture, or a band of rows of one.
    struct Turn {
        std::size_t job = 0;
        int top = 0;
        int rows = 0;  // None for a picture painted whole.
    };

    std::vector<Pending> jobs;
    std::vector<Padded> pictures;
    std::vector<Turn> turns;
    std::vector<std::exception_ptr> errors;  // By turn.
    std::vector<char> opaque;                // By turn.
    // Of pictures asked for ahead, which a frame may come to need before they are painted.
    bool forAhead = false;
    bool needed = false;
    std::unordered_set<std::string> keys;
    // Glyphs among its jobs that a frame could not wait for, painted again on the main thread meanwhile.
    std::unordered_set<std::string> paintedMeanwhile;

    void Paint(std::size_t index) {
        const Turn& turn = turns[index];
        const Pending& job = jobs[turn.job];
        try {
            if (!turn.rows) {
                const Bitmap bitmap = job.paint();
                if (bitmap.size != job.pixels) throw std::logic_error("A picture came out of another size");
                pictures[turn.job] = Pad(bitmap);
                opaque[index] = pictures[turn.job].opaque;
                return;
            }
            Bitmap rows({job.pixels.x, turn.rows});
            job.paintRows(turn.top, rows);
            if (rows.size != Vec2i(job.pixels.x, turn.rows)) throw std::logic_error("A band came out of another size");
            opaque[index] = pictures[turn.job].Take(rows, turn.top);
        } catch (...) {
            errors[index] = std::current_exception();
        }
    }

    // What became of a picture, from all its turns: the first failure, if any. A failed band fails the picture.
    std::exception_ptr ErrorOf(std::size_t job) const {
        for (std::size_t turn = 0; turn < turns.size(); ++turn) {
            if (turns[turn].job == job && errors[turn]) return errors[turn];
        }
        return nullptr;
    }
    bool IsOpaque(std::size_t job) const {
        for (std::size_t turn = 0; turn < turns.size(); ++turn) {
            if (turns[turn].job == job && !opaque[turn]) return false;
        }
        return true;
    }
};

void PictureStore::SetAskingSoon(bool on, bool dry, bool near) {
    SetAskingAhead(on, dry);
    askingSoon = on;
    askingNear = on && near;
}

void PictureStore::SetAskingAhead(bool on, bool dry) {
    askingAhead = on;
    askingSoon = askingNear = false;
    dryRun = on && dry;
    if (dryRun) {
        measured = measuredArt = 0;
        measuredKeys.clear();
    } else if (on) {
        ++screensAsked;
    }
}

std::optional<Patch> PictureStore::Find(Kind kind, const std::string& key) {
    std::optional<Patch> patch;
    Band& band = kind == Kind::Art ? art : text;
    if (const auto found = band.patches.find(key); found != band.patches.end()) {
        Band::Shelf& shelf = band.shelves.at(found->second.shelf);
        if (askingNear) {
            shelf.lastUse = std::max(shelf.lastUse, NearUse());
        } else if (!askingAhead || askingSoon) {
            shelf.lastUse = ++uses;
        }
        if (!askingAhead) shelf.heldForLater = false;
        patch = found->second.patch;
    } else if (const auto found = large.find(key); found != large.end()) {
        // A screen that is not showing must not make those on show seem the oldest, unless it is about to show.
        if (!askingAhead || (askingSoon && !askingNear)) found->second.lastUse = ++uses;
        patch = found->second.patch;
    }
    if (patch && !askingAhead) Claim(kind, key);
    return patch;
}

void PictureStore::BeginFrame(bool watch, double seconds) {
    frameStart = uses + 1;
    frames.push_back({frameStart, seconds});
    // The first kept is the latest frame that is long enough ago, once there is one: what no frame has drawn from
    // since it began is stale.
    const auto longAgo = [&](std::size_t frame) {
        return frames.size() - 1 - frame >= staleFrames && seconds - frames[frame].seconds >= staleSeconds;
    };
    while (frames.size() > 1 && longAgo(1)) frames.pop_front();
    watching = watch;
    for (auto& keys : unpainted) keys.clear();
    if (!watching) return;
    // Whatever is not painted yet is in one of these; a frame's own Claim and FetchLater add what it takes from them. A
    // round that the painters have finished is taken in before anything of the frame is drawn.
    for (const Pending& picture : pending) NoteUnpainted(picture.kind, picture.key);
    if (round && !crew.Finished()) {
        for (const Pending& picture : round->jobs) {
            if (picture.kind == Kind::Art || !round->paintedMeanwhile.contains(picture.key)) {
                NoteUnpainted(picture.kind, picture.key);
            }
        }
    }
}

void PictureStore::NoteUnpainted(Kind kind, const std::string& key) {
    if (watching) unpainted[kind == Kind::Art ? 0 : 1].insert(key);
}

void PictureStore::Claim(Kind kind, const std::string& key) {
    if (aheadKeys.empty() && !(round && round->forAhead)) return;
    const std::string id = AheadId(kind, key);
    if (round && round->forAhead && round->keys.contains(id)) {
        // A glyph painted again meanwhile is not waited for.
        if (kind == Kind::Art || !round->paintedMeanwhile.contains(key)) round->needed = true;
        return;
    }
    if (!aheadKeys.erase(id)) return;
    const auto claimed =
        std::ranges::find_if(ahead, [&](const Pending& picture) { return picture.kind == kind && picture.key == key; });
    aheadPixels -= Area(claimed->pixels);
    NoteUnpainted(kind, key);
    pending.push_back(std::move(*claimed));
    ahead.erase(claimed);
}

Patch PictureStore::Fetch(Kind kind, const std::string& key, const std::function<Bitmap()>& paint) {
    if (const auto found = Find(kind, key)) return *found;
    // Only the plain pictures of solid colours come this way, which are too small to count.
    if (dryRun) return {};
    const Bitmap bitmap = paint();
    if (askingAhead) {
        // As for those painted later: only where there is room to spare, so that a screen that is not showing never
        // puts out the art of the one on show.
        const std::optional<Place> place = askingSoon ? PlaceSoon(kind, bitmap.size) : PlaceAhead(kind, bitmap.size);
        if (!place) return {};
        return Keep(kind, key, Upload(place->surface, place->corner, Pad(bitmap)));
    }
    const Place place = IsLarge(bitmap.size) ? PlaceLarge(bitmap.size) : PlaceSmall(BandOf(kind), bitmap.size);
    return Keep(kind, key, Upload(place.surface, place.corner, Pad(bitmap)));
}

Patch PictureStore::FetchLater(Kind kind, const std::string& key, Vec2i pixels, std::function<Bitmap()> paint) {
    return Ask(kind, key, pixels, std::move(paint), nullptr);
}

Patch PictureStore::FetchLater(Kind kind, const std::string& key, Vec2i pixels, RowPainter paintRows) {
    auto paint = [paintRows, pixels] {
        Bitmap bitmap(pixels);
        paintRows(0, bitmap);
        return bitmap;
    };
    return Ask(kind, key, pixels, std::move(paint), std::move(paintRows));
}

Patch PictureStore::Ask(Kind kind, const std::string& key, Vec2i pixels, std::function<Bitmap()> paint,
                        RowPainter paintRows) {
    if (const auto found = Find(kind, key)) return *found;
    if (askingAhead) {
        // Without helpers nothing is painted ahead, and nothing need be asked for.
        if (crew.Size() == 1) return {};
        if (dryRun) {
            if (measuredKeys.insert(AheadId(kind, key)).second) {
                measured += Area(pixels);
                if (kind == Kind::Art) measuredArt += Area(pixels);
            }
            return {};
        }
        const std::optional<Place> place = askingSoon ? PlaceSoon(kind, pixels) : PlaceAhead(kind, pixels);
        if (!place) return {};
        ahead.push_back({kind, key, pixels, *place, std::move(paint), screensAsked, std::move(paintRows),
                         askingSoon && !askingNear, askingNear});
        aheadKeys.insert(AheadId(kind, key));
        aheadPixels += Area(pixels);
        return Keep(kind, key, PatchAt(place->surface, place->corner, pixels, false));
    }
    const Place place = IsLarge(pixels) ? PlaceLarge(pixels) : PlaceSmall(BandOf(kind), pixels);
    pending.push_back({kind, key, pixels, place, std::move(paint), 0, std::move(paintRows)});
    NoteUnpainted(kind, key);
    // Blended until it is known to be opaque, which looks the same.
    return Keep(kind, key, PatchAt(place.surface, place.corner, pixels, false));
}

std::unique_ptr<PictureStore::Round> PictureStore::Begin(std::vector<Pending> jobs, bool forAhead, bool inBands) {
    auto next = std::make_unique<Round>();
    next->jobs = std::move(jobs);
    next->pictures.resize(next->jobs.size());
    next->forAhead = forAhead;
    if (forAhead) {
        for (const Pending& job : next->jobs) next->keys.insert(AheadId(job.kind, job.key));
    }
    // The largest first, so that a screen's backdrop is not left to one painter while the others stand idle; and, for
    // a window that waits, a large one in bands of rows, so that the others share it. A picture in bands may come out a
    // level off where it is shaded, which a moving window never shows; a still is painted whole (see Finish).
    std::vector<std::size_t> order(next->jobs.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](std::size_t job) { return Area(next->jobs[job].pixels); });
    const int mostBands = bandsPerPainter * static_cast<int>(crew.Size());
    for (const std::size_t job : order) {
        const Pending& picture = next->jobs[job];
        const int bands = inBands && picture.paintRows ? std::min(Area(picture.pixels) / bandPixels, mostBands) : 1;
        if (bands < 2) {
            next->turns.push_back({job});
            continue;
        }
        next->pictures[job] = Padded(picture.pixels);
        const int rows = (picture.pixels.y + bands - 1) / bands;
        for (int top = 0; top < picture.pixels.y; top += rows) {
            next->turns.push_back({job, top, std::min(rows, picture.pixels.y - top)});
        }
    }
    next->errors.resize(next->turns.size());
    next->opaque.resize(next->turns.size());
    return next;
}

void PictureStore::FinishRound(bool all) {
    if (!round) return;
    if (!all && round->forAhead && !round->needed && !crew.Finished()) return;
    crew.Wait();
    Complete(*std::unique_ptr<Round>(std::move(round)));
}

void PictureStore::Finish() {
    FinishRound(false);
    if (pending.empty()) return;
    int pixels = 0;
    for (const Pending& picture : pending) pixels += Area(picture.pixels);
    // A few small pictures are painted here rather than waited for behind the round of those asked for ahead.
    if (round && pixels < Area({128, 128})) return PaintHere();
    FinishRound(true);
    // Whole, for this is the way of every still picture: a picture comes out the same whichever way it is drawn.
    const std::unique_ptr<Round> now = Begin(std::exchange(pending, {}), false, false);
    crew.Run(now->turns.size(), [&now](std::size_t turn) { now->Paint(turn); });
    Complete(*now);
}

void PictureStore::PaintHere() {
    const std::unique_ptr<Round> now = Begin(std::exchange(pending, {}), false, false);
    for (std::size_t turn = 0; turn < now->turns.size(); ++turn) now->Paint(turn);
    Complete(*now);
}

bool PictureStore::PaintAhead(int atOnce) {
    if (round) {
        if (crew.Finished()) {
            crew.Wait();
            Complete(*std::unique_ptr<Round>(std::move(round)));
        } else if (!round->forAhead || round->needed) {
            return false;
        }
    }
    if (pending.empty()) return true;
    // Glyphs are never waited for: a text that changes in every frame would otherwise hold the window back. They are
    // painted at once, on the helpers too, unless a screen's art goes with them.
    int pixels = 0;
    for (const Pending& picture : pending) pixels += picture.kind == Kind::Art ? Area(picture.pixels) : 0;
    // While the helpers paint pictures asked for ahead, this thread paints alone, and so only its share.
    const bool helpersBusy = round != nullptr;
    if (crew.Size() == 1 || pixels < (helpersBusy ? atOnce / static_cast<int>(crew.Size()) : atOnce)) {
        helpersBusy ? PaintHere() : Finish();
        return true;
    }
    // A new screen's pictures wait for the helpers to finish those asked for ahead, and go next.
    if (round) return false;
    round = Begin(std::exchange(pending, {}), false, true);
    crew.Start(round->turns.size(), [painting = round.get()](std::size_t turn) { painting->Paint(turn); });
    return false;
}

bool PictureStore::PaintGlyphsNow(std::span<const std::string> keys, int mostPixels) {
    const std::unordered_set<std::string> wanted(keys.begin(), keys.end());
    const auto glyphs = std::ranges::stable_partition(
        pending, [&](const Pending& picture) { return picture.kind != Kind::Text || !wanted.contains(picture.key); });
    // Those of them that a round in hand is still painting, as one asked for ahead that a frame has come to need, are
    // painted again here: the round's own copy lands later in the same place, and is the same.
    std::vector<Pending> again;
    if (round && !crew.Finished()) {
        for (const Pending& job : round->jobs) {
            if (job.kind == Kind::Text && wanted.contains(job.key) && !round->paintedMeanwhile.contains(job.key)) {
                again.push_back(job);
            }
        }
    }
    int pixels = 0;
    for (const Pending& glyph : glyphs) pixels += Area(glyph.pixels);
    for (const Pending& glyph : again) pixels += Area(glyph.pixels);
    if (pixels > mostPixels) return false;
    std::vector<Pending> jobs(std::make_move_iterator(glyphs.begin()), std::make_move_iterator(glyphs.end()));
    pending.erase(glyphs.begin(), glyphs.end());
    for (const Pending& glyph : again) round->paintedMeanwhile.insert(glyph.key);
    jobs.insert(jobs.end(), std::make_move_iterator(again.begin()), std::make_move_iterator(again.end()));
    const std::unique_ptr<Round> now = Begin(std::move(jobs), false, false);
    for (std::size_t turn = 0; turn < now->turns.size(); ++turn) now->Paint(turn);
    Complete(*now);
    for (const Pending& glyph : now->jobs) unpainted[1].erase(glyph.key);
    return true;
}

int PictureStore::PaintIdle(int atOnce) {
    MakeASurface();
    const auto unpainted = [this] {
        int pixels = aheadPixels;
        if (round && round->forAhead) {
            for (const Pending& picture : round->jobs) pixels += Area(picture.pixels);
        }
        return pixels;
    };
    if (round) {
        if (!crew.Finished()) return unpainted();
        crew.Wait();
        Complete(*std::unique_ptr<Round>(std::move(round)));
    }
    if (crew.Size() == 1) return unpainted();
    std::vector<Pending> jobs;
    const bool forAhead = pending.empty();
    if (!forAhead) {
        // A frame's own, left by a frame that waited for the last round: they need not wait for the next frame.
        jobs = std::exchange(pending, {});
    } else {
        if (ahead.empty()) return unpainted();
        std::unordered_map<int, int> left;
        std::unordered_set<int> soon, near;
        for (const Pending& picture : ahead) {
            left[picture.screen] += Area(picture.pixels);
            if (picture.soon) soon.insert(picture.screen);
            if (picture.near) near.insert(picture.screen);
        }
        // A screen about to open first, then one a tap away; then the screen with least left, and the round is filled
        // up with the next ones' rather than left short.
        std::vector<std::pair<int, int>> screens(left.begin(), left.end());
        std::ranges::sort(screens, {}, [&](const auto& screen) {
            return std::tuple(!soon.contains(screen.first), !near.contains(screen.first), screen.second, screen.first);
        });
        int pixels = 0;
        for (const auto& [screen, unpainted] : screens) {
            if (!jobs.empty() && pixels >= atOnce) break;
            std::erase_if(ahead, [&](Pending& picture) {
                if (picture.screen != screen || (!jobs.empty() && pixels + Area(picture.pixels) > atOnce)) {
                    return false;
                }
                pixels += Area(picture.pixels);
                aheadKeys.erase(AheadId(picture.kind, picture.key));
                jobs.push_back(std::move(picture));
                return true;
            });
        }
        aheadPixels -= pixels;
    }
    round = Begin(std::move(jobs), forAhead, true);
    crew.Start(round->turns.size(), [painting = round.get()](std::size_t turn) { painting->Paint(turn); });
    return unpainted();
}

void PictureStore::Complete(Round& done) {
    std::exception_ptr firstError;
    for (std::size_t job = 0; job < done.jobs.size(); ++job) {
        const Pending& painted = done.jobs[job];
        Patch* kept = nullptr;
        if (const auto found = BandOf(painted.kind).patches.find(painted.key);
            found != BandOf(painted.kind).patches.end()) {
            kept = &found->second.patch;
        } else if (const auto found = large.find(painted.key); found != large.end()) {
            kept = &found->second.patch;
        }
        const bool stillKept = kept && kept->surface == painted.place.surface && kept->pixels == painted.pixels;
        if (const std::exception_ptr error = done.ErrorOf(job)) {
            // Painted again when it is next asked for, as if it had been painted at once.
            if (stillKept) {
                BandOf(painted.kind).patches.erase(painted.key);
                large.erase(painted.key);
            }
            if (!firstError) firstError = error;
            continue;
        }
        Padded& picture = done.pictures[job];
        picture.opaque = done.IsOpaque(job);
        const Patch patch = Upload(painted.place.surface, painted.place.corner, picture);
        if (stillKept && kept->origin == patch.origin) kept->opaque = patch.opaque;
    }
    if (!firstError) return;
    if (!done.forAhead || done.needed) std::rethrow_exception(firstError);
    // Nothing on show waited for it: it is painted again, and fails where it is shown, if it is ever asked for.
    try {
        std::rethrow_exception(firstError);
    } catch (const std::exception& error) {
        Log::Error("A picture painted ahead failed: {}", error.what());
    }
}

PictureStore::Band& PictureStore::BandOf(Kind kind) { return kind == Kind::Art ? art : text; }

bool PictureStore::IsLarge(Vec2i size) const { return size.x > AtlasWidth() / 2 || size.y > AtlasWidth() / 8; }

Patch PictureStore::Keep(Kind kind, const std::string& key, const Patch& patch) {
    // What is asked for ahead is the first to make way for what the frames ask for, unless it is about to be shown.
    if (patch.surface != atlas) {
        return (large[key] = {patch, askingAhead && (!askingSoon || askingNear) ? 0 : ++uses}).patch;
    }
    Band& band = BandOf(kind);
    const int y = patch.origin.y - border;
    Band::Shelf& shelf = band.shelves.at(y);
    shelf.keys.push_back(key);
    if (askingAhead) {
        shelf.heldForLater = true;
        if (askingNear) {
            shelf.lastUse = std::max(shelf.lastUse, NearUse());
        } else if (askingSoon) {
            shelf.lastUse = ++uses;
        }
    } else {
        shelf.lastUse = ++uses;
        shelf.heldForLater = false;
    }
    return (band.patches[key] = {patch, y}).patch;
}

std::optional<Vec2i> PictureStore::Band::Allocate(Vec2i size, int width, int limit) {
    const int height = (size.y + shelfStep - 1) / shelfStep * shelfStep;
    for (auto& [y, shelf] : shelves) {
        if (y + shelf.height > limit) break;
        if (shelf.height < height || shelf.height > height * 3 / 2 || shelf.used + size.x > width) continue;
        return Vec2i(std::exchange(shelf.used, shelf.used + size.x), y);
    }
    // An empty shelf that is taller is cut to the height, and what is left is a shelf of its own.
    for (auto& [y, shelf] : shelves) {
        if (y + height > limit) break;
        if (shelf.used || shelf.height < height) continue;
        if (shelf.height - height >= shelfStep) shelves.emplace(y + height, Shelf{shelf.height - height});
        shelf.height = height;
        shelf.used = size.x;
        return Vec2i(0, y);
    }
    const int y = Top();
    if (y + height > limit) return std::nullopt;
    shelves.emplace(y, Shelf{height, size.x});
    return Vec2i(0, y);
}

bool PictureStore::IsBeingPainted(const Band& band, int y) const {
    const auto onShelf = [&](const Pending& picture) {
        const Band* of = picture.kind == Kind::Art ? &art : &text;
        return picture.place.surface == atlas && of == &band && picture.place.corner.y == y;
    };
    return std::ranges::any_of(pending, onShelf) || (round && std::ranges::any_of(round->jobs, onShelf));
}

std::uint64_t PictureStore::NearUse() const { return frames.size() >= 2 ? frames[frames.size() - 2].use - 1 : 0; }

void PictureStore::BeginOpening() {
    if (!openingFrom || Stale(openingFrom)) openingFrom = uses + 1;
}

std::uint64_t PictureStore::NearFloor() const {
    return openingFrom && !Stale(openingFrom) ? std::min(NearUse(), openingFrom) : NearUse();
}

bool PictureStore::Evict(Band& band, bool quietly) {
    // A screen a tap away takes room only from what neither another such screen nor the last two frames drew from, nor,
    // for a few seconds, anything drawn from since a screen began to open.
    const std::uint64_t kept = askingNear ? NearFloor() : frameStart;
    auto oldest = band.shelves.end();
    for (auto shelf = band.shelves.begin(); shelf != band.shelves.end(); ++shelf) {
        if (!shelf->second.used || (oldest != band.shelves.end() && shelf->second.lastUse >= oldest->second.lastUse)) {
            continue;
        }
        if (quietly && (shelf->second.lastUse >= kept || IsBeingPainted(band, shelf->first))) continue;
        oldest = shelf;
    }
    if (oldest == band.shelves.end()) return false;
    Empty(band, oldest);
    return true;
}

bool PictureStore::Stale(std::uint64_t lastUse) const {
    if (frames.empty()) return false;
    const FrameStart& since = frames.front();
    return frames.size() - 1 >= staleFrames && frames.back().seconds - since.seconds >= staleSeconds &&
           lastUse < since.use;
}

bool PictureStore::EvictStale(Band& band, int limit) {
    auto oldest = band.shelves.end();
    for (auto shelf = band.shelves.begin(); shelf != band.shelves.end() && shelf->first < limit; ++shelf) {
        const Band::Shelf& kept = shelf->second;
        if (!kept.used || kept.heldForLater || !Stale(kept.lastUse) || IsBeingPainted(band, shelf->first)) continue;
        if (oldest == band.shelves.end() || kept.lastUse < oldest->second.lastUse) oldest = shelf;
    }
    if (oldest == band.shelves.end()) return false;
    Empty(band, oldest);
    return true;
}

void PictureStore::Empty(Band& band, std::map<int, Band::Shelf>::iterator oldest) {
    const int y = oldest->first;
    for (const std::string& key : oldest->second.keys) {
        // One that failed to paint may have been placed again elsewhere since.
        if (const auto kept = band.patches.find(key); kept != band.patches.end() && kept->second.shelf == y) {
            band.patches.erase(kept);
        }
    }
    // What was asked for ahead had its place there.
    std::erase_if(ahead, [&](const Pending& picture) {
        if (picture.place.surface != atlas || &BandOf(picture.kind) != &band || picture.place.corner.y != y) {
            return false;
        }
        aheadKeys.erase(AheadId(picture.kind, picture.key));
        aheadPixels -= Area(picture.pixels);
        return true;
    });
    oldest->second = {oldest->second.height};
    // Empty shelves side by side become one, and those at the top give their room back to it.
    if (const auto next = std::next(oldest); next != band.shelves.end() && !next->second.used) {
        oldest->second.height += next->second.height;
        band.shelves.erase(next);
    }
    if (oldest != band.shelves.begin()) {
        if (const auto before = std::prev(oldest); !before->second.used) {
            before->second.height += oldest->second.height;
            band.shelves.erase(oldest);
        }
    }
    while (!band.shelves.empty() && !band.shelves.rbegin()->second.used)
        band.shelves.erase(std::prev(band.shelves.end()));
}

PictureStore::Place PictureStore::PlaceSmall(Band& band, Vec2i size) {
    const Vec2i padded = size + 2 * border;
    auto corner = band.Allocate(padded, AtlasWidth(), band.end);
    // Room is made first on shelves that nothing in this frame was drawn from and that no painter paints into: then
    // neither the batch nor the painters need be waited for.
    while (!corner && Evict(band, true)) corner = band.Allocate(padded, AtlasWidth(), band.end);
    if (!corner) {
        // What is still to be painted may already be in a batch that is about to be drawn, and the batch may hold
        // what is put out.
        Finish();
        FinishRound(true);
        beforeReuse();
        ++restarts;
        while (!corner && Evict(band, false)) corner = band.Allocate(padded, AtlasWidth(), band.end);
    }
    return {atlas, corner.value()};
}

// A screen that is not showing has only the room that the store has to spare. The set-up and a battle leave the store
// full of their own pictures, and a screen that is opened after them would otherwise find no room to spare and be
// painted as it opens: so what no frame has drawn from for a while makes way for it, the longest unseen first. Never
// what the screen on show or the last few frames drew from, which would be painted again at once, nor what a painter
// paints into, nor what another screen asked for ahead and that was not shown since, so that screens asked for in
// turn never put out each other's pictures and paint them again and again.
std::optional<PictureStore::Place> PictureStore::PlaceAhead(Kind kind, Vec2i pixels) {
    if (IsLarge(pixels)) {
        // A quarter of the budget in a window of the smaller atlas, where the screens' sunbursts and glows asked for
        // ahead would otherwise take the game past its memory, and three quarters, as in the atlas, in one of the
        // larger: there one screen's sunburst alone is a few megapixels, the rewards' come first, being smaller, and
        // half would leave the wheel's out.
        const int limit = AtlasWidth() > smallAtlas ? LargeBudget() * 3 / 4 : LargeBudget() / 4;
        int kept = Area(pixels);
        std::vector<std::unordered_map<std::string, Large>::iterator> stale;
        int staleKept = 0;
        for (auto picture = large.begin(); picture != large.end(); ++picture) {
            kept += Area(picture->second.patch.pixels);
            if (picture->second.lastUse && Stale(picture->second.lastUse) &&
                !IsBeingPainted(picture->second.patch.surface)) {
                stale.push_back(picture);
                staleKept += Area(picture->second.patch.pixels);
            }
        }
        // Nothing is put out for a picture that would not fit even then.
        if (kept - staleKept > limit) return std::nullopt;
        std::ranges::sort(stale, {}, [](const auto& picture) { return picture->second.lastUse; });
        for (auto picture = stale.begin(); kept > limit; ++picture) {
            kept -= Area((*picture)->second.patch.pixels);
            large.erase(*picture);
        }
        return Place{std::make_shared<gl::Surface>(pixels + 2 * border), {}};
    }
    Band& band = BandOf(kind);
    const int limit = band.end - (band.end - band.start) / bandKeptFree;
    std::optional<Vec2i> corner = band.Allocate(pixels + 2 * border, AtlasWidth(), limit);
    while (!corner && EvictStale(band, limit)) corner = band.Allocate(pixels + 2 * border, AtlasWidth(), limit);
    if (!corner) return std::nullopt;
    return Place{atlas, *corner};
}

std::optional<PictureStore::Place> PictureStore::PlaceSoon(Kind kind, Vec2i pixels) {
    if (IsLarge(pixels) && askingNear) return PlaceAhead(kind, pixels);
    if (IsLarge(pixels)) {
        int kept = Area(pixels);
        for (const auto& [key, picture] : large) kept += Area(picture.patch.pixels);
        while (kept > LargeBudget()) {
            auto oldest = large.end();
            for (auto picture = large.begin(); picture != large.end(); ++picture) {
                if (picture->second.lastUse >= frameStart || IsBeingPainted(picture->second.patch.surface)) continue;
                if (oldest == large.end() || picture->second.lastUse < oldest->second.lastUse) oldest = picture;
            }
            if (oldest == large.end()) return std::nullopt;
            kept -= Area(oldest->second.patch.pixels);
            large.erase(oldest);
        }
        return Place{std::make_shared<gl::Surface>(pixels + 2 * border), {}};
    }
    Band& band = BandOf(kind);
    const Vec2i padded = pixels + 2 * border;
    std::optional<Vec2i> corner = band.Allocate(padded, AtlasWidth(), band.end);
    while (!corner && Evict(band, true)) corner = band.Allocate(padded, AtlasWidth(), band.end);
    if (!corner) return std::nullopt;
    return Place{atlas, *corner};
}

bool PictureStore::IsBeingPainted(const std::shared_ptr<const gl::Surface>& surface) const {
    const auto into = [&](const Pending& picture) { return picture.place.surface == surface; };
    return std::ranges::any_of(pending, into) || (round && std::ranges::any_of(round->jobs, into));
}

int PictureStore::LargeBudget() const { return 2 * Area(atlas->Size()); }

PictureStore::Place PictureStore::PlaceLarge(Vec2i size) {
    int pixels = Area(size);
    for (const auto& [key, kept] : large) pixels += Area(kept.patch.pixels);
    while (!large.empty() && pixels > LargeBudget()) {
        const auto oldest = std::ranges::min_element(large, {}, [](const auto& kept) { return kept.second.lastUse; });
        pixels -= Area(oldest->second.patch.pixels);
        large.erase(oldest);
    }
    // Made one at a time while the painters paint it, after each frame is drawn and in spare turns (see PaintIdle), or
    // when it is painted: a frame that asks for several would otherwise wait for all of them to be made, even where it
    // draws those of the window's size before in their place.
    return {std::make_shared<gl::Surface>(size + 2 * border, gl::Surface::Later{}), {}};
}

void PictureStore::MakeASurface() {
    const auto make = [](const Pending& picture) {
        if (picture.place.surface->IsMade()) return false;
        picture.place.surface->Make();
        return true;
    };
    if (std::ranges::any_of(pending, make)) return;
    if (round) std::ranges::any_of(round->jobs, make);
}
