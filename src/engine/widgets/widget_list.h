#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/widgets/widget.h"

class Canvas;

// Every widget that is showing, from back to front, with what it inherits from above. A snapshot: use it and drop it.
class WidgetList {
public:
    struct Entry {
        const Widget* widget = nullptr;
        const Canvas* canvas = nullptr;  // The nearest one.
        Rect rect;
        Affine toScreen;
        Rect clip;  // In screen pixels.
        Color color;
        bool touchable = false;

        Rect VisibleArea() const { return toScreen.Bounds(rect).Intersection(clip); }
    };

    struct Control {
        std::string name;  // "Canvas/Node".
        Vec2 point;        // Screen pixels from the bottom left.
        Ref<Node> node;
    };

    struct Text {
        std::string text;
        bool overflows = false;
        bool lacksGlyphs = false;
    };

    WidgetList();
    // The widgets of a layer that is not showing, as they would be if it and the canvases within it were enabled, and
    // the layers within it with them.
    explicit WidgetList(const Canvas& hiddenLayer);
    // Only what a picture of the screen shows: the layers from the frontmost one that hides the whole screen forwards.
    // Those behind it are neither gathered nor laid out, as a scene built beneath the loading screen, all of whose
    // screens are still open until it starts, would be.
    struct Shown {};
    explicit WidgetList(Shown);

    const std::vector<Entry>& Entries() const { return entries; }
    // The index of the frontmost entry that hides the whole screen behind it, if any.
    std::optional<std::size_t> ScreenCover() const;
    std::span<const Entry> Uncovered() const { return std::span(entries).subspan(ScreenCover().value_or(0)); }
    // Whether anything lies behind the screen's cover, gathered or left out.
    bool CoversAnything() const {
        const std::optional<std::size_t> cover = ScreenCover();
        return cover && (*cover > 0 || leftOutBehind);
    }
    // The frontmost node that stops a touch at this screen point, if any.
    Node* HitTest(Vec2 screenPoint) const;
    // What a finger can press now, each with a point at which it is not covered.
    std::vector<Control> Controls() const;
    std::vector<Text> Texts() const;

private:
    void Add(const Widget& widget, Entry entry);

    std::vector<Entry> entries;
    bool asShown = false;
    bool leftOutBehind = false;
};
