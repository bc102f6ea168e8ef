#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/geometry.h"
#include "engine/widgets/toolkit_component.h"

// Shows the widgets below its node. While it is disabled they cost nothing, though their nodes stay active.
class Canvas final : public ToolkitComponent {
public:
    // Every screen has at least this many canvas units; a screen of another shape is wider or taller.
    static constexpr Vec2 referenceSize{1080.0f, 1920.0f};

    static float PixelsPerUnit();
    static Vec2 ScreenSize();  // In canvas units.
    // From canvas units around the middle of the screen to pixels from its bottom left.
    static Affine ScreenTransform();

    // The canvases that are drawn by themselves, from back to front.
    static std::vector<Canvas*> Layers();
    // The layers that are not showing, outside any other canvas, from back to front.
    static std::vector<Canvas*> HiddenLayers();
    // Whether a node lies on a canvas, and every canvas above it is enabled.
    static bool Shows(const Node& node);

    // A higher order is drawn in front; equal ones go by the hierarchy. A canvas within another is drawn in its place
    // there, unless it is given an order.
    Canvas& SetOrder(int newOrder);
    int Order() const { return order.value_or(0); }
    bool IsLayer() const;
    // Says that this layer, hidden now, is to be shown in a moment, as a screen that the player has asked for is once
    // the one before has closed: its pictures are painted meanwhile, before those of the screens that may open.
    void WillShow();
    // Says whether this layer, while hidden, is one tap away from the screens on show, as the tabs of a bar are: then
    // its pictures are asked for much as a screen about to open is whenever some of its art is missing, taking the room
    // of what was drawn from longest ago, rather than only as far as the store has room to spare for the screens that
    // may open some time.
    void SetNear(bool isNear) { near = isNear; }
    bool IsNear() const { return near; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    std::optional<int> order;
    bool near = false;
};
