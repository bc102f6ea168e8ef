#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/widgets/drawing/quad_batch.h"
#include "engine/widgets/drawing/svg_art.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/widget_list.h"

// Draws the canvases over whatever is in the current target. A device has one.
class CanvasPainter final : public Painter {
public:
    // Where it may wait, a frame whose pictures are not all painted yet draws nothing and says so: they are painted
    // meanwhile, and a later frame draws them. Otherwise it paints them at once.
    // One that only adds screens over those last drawn is drawn without them instead, while they are painted.
    bool DrawAll(gl::Device& device, const WidgetList& widgets, bool mayWait = false);
    // Whether the last frame drawn left out screens that are showing, as above.
    bool LeftOutNewScreens() const { return leftOutNew; }
    // Asks for the pictures that these widgets would draw, for a screen that is not showing yet, and draws nothing.
    // They are painted in spare time by PaintIdle, as far as the store has room for them. A dry run asks for nothing,
    // and says how many pixels the pictures that are not kept yet would come to.
    int AskAhead(std::span<const WidgetList::Entry> entries, bool dryRun = false);
    int AskAhead(const WidgetList& widgets, bool dryRun = false) { return AskAhead(widgets.Entries(), dryRun); }
    // How many of the pixels that the last dry run counted were art's, and not text's.
    int MeasuredArt() const { return store ? store->MeasuredArt() : 0; }
    // The same for a screen that is about to open: its pictures are painted before any others asked for ahead, and
    // take the room they need as the screen on show does, short of putting out what it draws. One that is `near`, a tap
    // away, comes after those, and keeps its large pictures to the room of those asked for ahead.
    void AskSoon(const WidgetList& widgets, bool near = false) { AskSoon(widgets.Entries(), near); }
    void AskSoon(std::span<const WidgetList::Entry> entries, bool near = false);
    // Marks what these widgets have kept as drawn from in this frame, as AskSoon does before it asks: room made in the
    // same frame for another screen, or for what they lack, then never puts it out.
    void KeepDrawnFrom(const WidgetList& widgets, bool near = false) { KeepDrawnFrom(widgets.Entries(), near); }
    void KeepDrawnFrom(std::span<const WidgetList::Entry> entries, bool near = false);
    // See PictureStore::PaintIdle. Nothing is asked for ahead before the first frame is drawn.
    int PaintIdle();
    // Draws some of the textures that the screens asked for ahead show, a portrait in each, which would otherwise be
    // drawn as they are first bound, in the frame that opens their screen: as many as fit in a few milliseconds.
    void DrawTexturesAhead(gl::Device& device);
    // Lays one picture of this size, opaque or not, over the target: a way of drawing for the renderer to rehearse.
    void Rehearse(gl::Device& device, const gl::RenderTarget& target, Vec2i pictureSize, bool opaque);

    void DrawImage(const Image& image, const Rect& rect) override;
    void DrawText(const std::string& text, const TextStyle& style, const Typesetter::Fit& fit, Vec2 topLeft) override;
    void DrawStamp(const Sprite& sprite, const Rect& rect, const Affine& place, Color color, bool additive) override;

private:
    // A picture and how it is laid on.
    struct Brush {
        Patch patch;
        Color color;
        bool additive = false;
        std::optional<Rect> revealed;  // Nothing is drawn outside it.
    };

    // Draws these widgets, or only those of these canvases (in their order as pointers).
    void DrawEntries(std::span<const WidgetList::Entry> entries, const std::vector<const Canvas*>* only);
    static std::vector<const Canvas*> CanvasesOf(std::span<const WidgetList::Entry> entries);
    // For a frame that waits for its pictures: draws it without the canvases that the last frame drawn did not have,
    // if that leaves nothing to wait for. Says whether it did.
    bool DrawWithoutNewCanvases(gl::Device& device, const WidgetList& widgets);
    // Asks for the pictures of these widgets, as the store has been told to take them.
    int Ask(std::span<const WidgetList::Entry> entries, bool dryRun);
    const SvgArt* ArtOf(const Sprite& sprite);
    Patch PatchOf(const Sprite& sprite, Vec2 size, bool grey);
    float PixelsPerUnit() const;

    void DrawSliced(const Brush& brush, const Rect& rect, const SvgArt& art, float artScale);
    void DrawRepeated(const Brush& brush, const Rect& rect, const Rect& uv);
    void DrawSector(const Brush& brush, const Rect& rect, float turns);
    void DrawRect(const Brush& brush, const Rect& rect, const Rect& part);
    QuadBatch::Corner CornerAt(const Brush& brush, Vec2 point, Vec2 inPicture) const;

    // The pictures of a text at another size, if they are all painted and kept, laid on in place of its own.
    bool DrawStandIn(const TextStyle& style, const Typesetter::Fit& fit, Vec2 topLeft, const std::string& look);

    // A text shaped once for as long as it is drawn alike.
    struct Shaped {
        // Shared with the painters that paint its new glyphs, which a frame may forget before they are done.
        std::shared_ptr<const Typesetter::GlyphRun> run;
        std::uint64_t lastUse = 0;
    };
    // The last picture of a piece of art or of a text that was drawn whole, at whatever size: what stands in for it
    // while it is painted at a new one. Art and text are told by their look, which leaves out the size.
    struct ShownArt {
        std::string key;
        std::uint64_t lastUse = 0;
    };
    struct ShownText {
        std::shared_ptr<const Typesetter::GlyphRun> run;
        float scale = 1.0f;
        std::uint64_t lastUse = 0;
    };

    QuadBatch batch;
    std::unordered_map<std::string, Shaped> shapes;
    std::uint64_t shapings = 0;
    std::unordered_map<std::string, ShownArt> shownArt;
    std::unordered_map<std::string, ShownText> shownText;
    std::uint64_t showings = 0;
    // The screen's size when a frame was last drawn, and whether the frames since it changed may draw stand-ins.
    Vec2i drawnAt;
    bool resizing = false;
    // Of the frame being drawn: whether it waits for its pictures rather than painting them at once, whether it may
    // draw stand-ins, whether it drew one, and whether a picture not yet painted had none.
    bool watching = false;
    bool standingIn = false;
    bool stoodIn = false;
    bool lacking = false;
    // Those of the last frame drawn, in their order as pointers: compared only, never followed.
    std::vector<const Canvas*> drawnCanvases;
    std::vector<const Canvas*> openedCanvases;  // Of those, the ones that the frame drawn before it had not drawn.
    bool leftOutNew = false;
    std::vector<std::string> lackingGlyphs;  // Of texts that have no stand-in, while the frame may draw stand-ins.
    bool drawingStandIns = false;  // Which are painted already, while the painters paint what they stand in for.
    bool asking = false;           // Only asking for pictures.
    bool measuring = false;        // Asking in a dry run.
    std::deque<std::weak_ptr<const Texture>> texturesAhead;        // In the order asked.
    std::unordered_map<std::string, std::optional<SvgArt>> files;  // Empty where a file could not be read.
    // After the art, so that its painters have stopped before the art that they paint goes.
    std::optional<PictureStore> store;

    // Of the widget being drawn.
    Affine toScreen;
    Color tint;
    float canvasScale = 1.0f;
};
