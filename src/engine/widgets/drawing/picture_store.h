#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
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
// of a screen is a single batch; large ones get a surface each. A part of the store that is full puts out what was
// drawn longest ago: in the atlas a shelf at a time, of the large pictures one at a time.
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
    // thread. One that was asked for ahead and is not painted yet is painted with those now.
    Patch FetchLater(Kind kind, const std::string& key, Vec2i pixels, std::function<Bitmap()> paint);
    // Paints the rows of a picture from `top` on into `rows`, a bitmap as wide as the picture and as high as the band.
    using RowPainter = std::function<void(int top, Bitmap& rows)>;
    // The same for a picture that can be painted a band of rows at a time. A large one is shared among the painters in
    // the rounds that the window's frames start (PaintAhead, PaintIdle), which may come out a level or two off where it
    // is shaded; Finish paints it whole, just as `paintRows` paints it from the top to the bottom.
    Patch FetchLater(Kind kind, const std::string& key, Vec2i pixels, RowPainter paintRows);
    void Finish();
    // The picture kept under this key, if any, as Fetch and FetchLater would hand it out: for a caller that would
    // otherwise make a painting for every picture that it asks for, kept or not.
    std::optional<Patch> Find(Kind kind, const std::string& key);
    // Says whether every picture asked for so far is painted. Those that are not, if their art comes to `atOnce`
    // pixels or more, are painted meanwhile, on the helpers alone, so that the caller may go on and ask again in its
    // next frame; fewer are painted at once, by all the painters, or by this thread alone, and then only its share of
    // `atOnce`, while the helpers paint pictures asked for ahead. Finish completes them at once too.
    bool PaintAhead(int atOnce);
    // Paints here and now the glyphs of `keys` that are still to be painted, whether they wait for the painters or the
    // painters are painting them, if they come to no more than `mostPixels`, whatever art waits with them: for a frame
    // that can be drawn once they are. Says whether it did; a frame's IsUnpainted then no longer counts them.
    bool PaintGlyphsNow(std::span<const std::string> keys, int mostPixels);
    int AtlasWidth() const { return atlas->Size().x; }
    // Before the pictures of a frame are asked for, which tells what that frame has drawn from. Where `watching`, the
    // frame may ask IsUnpainted. `seconds` is a steady clock's, by which pictures that no frame has drawn from for a
    // while are told from those of the screen on show.
    void BeginFrame(bool watching, double seconds);
    // Whether a picture that the frame being drawn has fetched is still to be painted, and must not be shown yet.
    bool IsUnpainted(Kind kind, const std::string& key) const {
        const std::unordered_set<std::string>& keys = kind == Kind::Art ? unpainted[0] : unpainted[1];
        return !keys.empty() && keys.contains(key);
    }
    // How often room was made in the atlas, which draws the batch so far and may put out what was handed out before.
    std::uint64_t Restarts() const { return restarts; }

    // While this is on, FetchLater asks for pictures of a screen that is not showing yet: they are painted by
    // PaintIdle alone, are never drawn before, and are asked for only while they fit the room that the store has to
    // spare, which may be made by putting out pictures that no frame has drawn from for a while (see Stale). Such a
    // call hands back a patch without a surface where there is no room. Fetch still paints at once, but
    // keeps to the same room. What is asked for between one turning on and the next is one screen's. A dry run keeps
    // nothing and paints nothing: it only counts what the screen would ask for, see Measured.
    void SetAskingAhead(bool on, bool dryRun = false);
    // The same for a screen that is about to open, as one does when the screen before has closed: its pictures take
    // room as a frame's do, putting out what no frame has drawn from for longest, and are painted before those of the
    // screens that may open some time. A dry run marks what is kept of it as drawn from, and asks for nothing. One that
    // is `near`, a tap away rather than asked for, keeps its large pictures to the room that those asked for ahead
    // have, is painted after a screen about to open, and counts as drawn from a little earlier (see NearUse).
    void SetAskingSoon(bool on, bool dryRun = false, bool near = false);
    // Before a screen about to open is asked for: for a few seconds from the first such ask (until it is stale), what
    // is drawn from or kept from then on is never put out to make room for a screen a tap away. The screen's first
    // frame may not show all that it keeps, as the store shows its offers only from its second, and that frame would
    // wait for what was put out. A later ask within those seconds, as for what the store covers once it shows, keeps
    // the first one's start.
    void BeginOpening();
    // The pixels of the pictures that the last dry run met which are neither kept nor asked for already, each once.
    int Measured() const { return measured; }
    // Of those, the art's.
    int MeasuredArt() const { return measuredArt; }
    // Paints, on the helpers alone, some of the pictures asked for ahead, at most about so many pixels at a time, and
    // takes in those painted since the last call: first those of the screen that has the fewest pixels left to paint,
    // so that as many screens as can be are whole soon. For the main thread, after a frame is drawn and in its spare
    // time; while a frame's own pictures are being painted it only makes the surface of one of their large ones. Says
    // how many pixels asked for ahead are not painted yet.
    int PaintIdle(int atOnce);

private:
    // A band of the atlas that is filled with shelves of pictures of about one height. A shelf that was drawn from
    // longest ago is emptied to make room, and empty shelves side by side become one.
    struct Band {
        struct Shelf {
            int height = 0;
            int used = 0;
            std::uint64_t lastUse = 0;
            // It holds pictures asked for ahead that no frame has drawn from since: another screen's must not put
            // them out, or two screens asked for in turn would paint each other's pictures again and again.
            bool heldForLater = false;
            std::vector<std::string> keys;
        };
        struct Kept {
            Patch patch;
            int shelf = 0;  // Where its shelf starts.
        };

        // A corner below `limit`, without putting anything out.
        std::optional<Vec2i> Allocate(Vec2i size, int width, int limit);
        int Top() const { return shelves.empty() ? start : shelves.rbegin()->first + shelves.rbegin()->second.height; }

        int start = 0;
        int end = 0;
        std::map<int, Shelf> shelves;  // By where each starts.
        std::unordered_map<std::string, Kept> patches;
    };

    struct Large {
        Patch patch;
        std::uint64_t lastUse = 0;  // None while it was only asked for ahead.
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
        int screen = 0;        // Of those asked for ahead.
        RowPainter paintRows;  // For one that may be painted in bands.
        bool soon = false;     // Of a screen about to open.
        bool near = false;     // Of one a tap away.
    };

    Patch Ask(Kind kind, const std::string& key, Vec2i pixels, std::function<Bitmap()> paint, RowPainter paintRows);

    // Where there is room for a picture asked for ahead: within what the store has to spare, and made there, where
    // need be, by putting out only what is stale.
    std::optional<Place> PlaceAhead(Kind kind, Vec2i pixels);
    // Where there is room for a picture of a screen about to open, made where need be as for a frame's, but never by
    // putting out what this frame drew from or a painter paints into.
    std::optional<Place> PlaceSoon(Kind kind, Vec2i pixels);
    // Whether a picture last drawn from at this use was last shown long enough ago, in frames and in seconds, to make
    // way for a screen that is not showing yet.
    bool Stale(std::uint64_t lastUse) const;
    // What a screen a tap away has kept counts as drawn from just before the frame before this one: after whatever no
    // frame has drawn from since, which makes way for a frame's pictures first, and before what the screens on show
    // drew from in the last two frames, which a frame that needs room would otherwise put out and paint again.
    std::uint64_t NearUse() const;
    // What a screen a tap away may not put out: what was drawn from since NearUse, or since BeginOpening, while that is
    // not stale.
    std::uint64_t NearFloor() const;
    bool IsBeingPainted(const std::shared_ptr<const gl::Surface>& surface) const;
    // A picture asked for ahead that a frame now needs is painted with the frame's.
    void Claim(Kind kind, const std::string& key);
    Band& BandOf(Kind kind);
    bool IsLarge(Vec2i size) const;
    // How many pixels the large pictures may have in all.
    int LargeBudget() const;
    Place PlaceSmall(Band& band, Vec2i size);
    // Puts out the shelf drawn from longest ago, and says whether there was one; quietly, only one that nothing in this
    // frame was drawn from (nor, for a screen a tap away, since NearFloor) and that no painter paints into, so that
    // nothing need be drawn or waited for first.
    bool Evict(Band& band, bool quietly);
    // Puts out the stale shelf below `limit` that was drawn from longest ago, if there is one.
    bool EvictStale(Band& band, int limit);
    void Empty(Band& band, std::map<int, Band::Shelf>::iterator shelf);
    bool IsBeingPainted(const Band& band, int y) const;
    Place PlaceLarge(Vec2i size);
    // Makes the surface of one of a frame's large pictures that the painters paint, if one is not made yet.
    void MakeASurface();
    Patch Keep(Kind kind, const std::string& key, const Patch& patch);

    std::shared_ptr<gl::Surface> atlas;
    Action beforeReuse;
    Band art;
    Band text;
    std::unordered_map<std::string, Large> large;
    std::uint64_t uses = 0;
    std::uint64_t restarts = 0;
    std::uint64_t frameStart = 0;   // The first use of the frame being drawn.
    std::uint64_t openingFrom = 0;  // See BeginOpening.
    // The first use of each frame and when it began, from the latest that is stale on.
    struct FrameStart {
        std::uint64_t use;
        double seconds;
    };
    std::deque<FrameStart> frames;
    // What the frame being watched has fetched and is still to be painted: the art's, then the text's.
    bool watching = false;
    std::unordered_set<std::string> unpainted[2];
    void NoteUnpainted(Kind kind, const std::string& key);
    std::vector<Pending> pending;
    // Those asked for ahead, in the order asked, and which they are.
    std::vector<Pending> ahead;
    std::unordered_set<std::string> aheadKeys;
    int aheadPixels = 0;
    bool askingAhead = false;
    bool askingSoon = false;
    bool askingNear = false;
    int screensAsked = 0;
    bool dryRun = false;
    int measured = 0;
    int measuredArt = 0;
    std::unordered_set<std::string> measuredKeys;
    // The pictures being painted by the helpers.
    struct Round;
    std::unique_ptr<Round> round;
    // Where `inBands`, a large picture that can be is painted in bands of rows, one a turn.
    std::unique_ptr<Round> Begin(std::vector<Pending> jobs, bool forAhead, bool inBands);
    // Waits for the round in hand, if a frame needs it or `all`.
    void FinishRound(bool all);
    // Paints the frame's own pictures on this thread alone, beside a round of pictures asked for ahead.
    void PaintHere();
    void Complete(Round& done);
    PaintingCrew crew;  // Last, so that it has stopped before what it paints for goes.
};
