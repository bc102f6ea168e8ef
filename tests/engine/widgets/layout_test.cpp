/*
 * Checks the sizes and screen rectangles that layouts give to widgets under one canvas. Each test
 * builds a small tree, changes it, and reads the geometry straight back; a frame is run only after
 * a node is destroyed. Expected values are worked out by hand from sizes, spacing and pins, so
 * changing one input means recomputing the numbers below it.
 */
#include "engine/widgets/layout.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "support/touch_test.h"

namespace {

class WidgetLayout : public TouchTest {
protected:
    WidgetLayout() : canvas(Root().AddChild("Canvas")) { canvas.Add<Canvas>(); }

    template <class Kind>
    Widget& Arranged(Vec2 size, float spacing) {
        // Pinned to the bottom left, so a fitted list keeps its lower edge at y 0 and grows
        // upwards.
        Widget& widget = Widget::Create(canvas, "List").SetSize(size).Pin(Anchor::bottomLeft);
        widget.GetNode().Add<Kind>().SetSpacing(spacing);
        return widget;
    }
    static Widget& Child(Widget& parent) { return Widget::Create(parent.GetNode(), "Child"); }

    Node& canvas;
};

TEST_F(WidgetLayout, EveryScreenShapeHoldsTheReferenceAndKeepsPinsAtItsEdges) {
    Widget& corner = Widget::Create(canvas, "Corner").SetSize({100, 100}).Pin(Anchor::topRight, {-20, -20});
    const struct {
        Vec2i pixels;
        Vec2 units;
    } cases[] = {{{540, 960}, {1080, 1920}}, {{720, 960}, {1440, 1920}}, {{540, 1260}, {1080, 2520}}};
    for (const auto& c : cases) {
        Screen::Resize(c.pixels);
        EXPECT_EQ(Widget::Of(canvas).Size(), c.units);
        // All three shapes give half a pixel per unit: the corner's edges, 120 and 20 units in
        // from the top right, land at 60 and 10 pixels.
        EXPECT_EQ(corner.ScreenRect(), (Rect{Vec2(c.pixels) - 60.0f, Vec2(c.pixels) - 10.0f}));
    }
}

TEST_F(WidgetLayout, ScreenPointsRoundTripThroughScaledAndTurnedParents) {
    Widget& parent = Widget::Create(canvas, "Parent").SetSize({400, 200}).Pin(Anchor::topLeft, {50, -80});
    parent.GetNode().SetLocalScale(Vec3(2));
    parent.GetNode().SetLocalRotation(AngleAxis(30, Axis::forward));
    Widget& child = Child(parent).SetSize({10, 10});
    child.SetScreenPosition({300, 700});
    EXPECT_LT(Distance(child.ScreenPosition(), {300, 700}), 0.01f);
    // Both sides are in the parent's own space, so its scale and turn must be undone the same way
    // in each.
    EXPECT_LT(Distance(parent.FromScreen({300, 700}), child.LocalPosition()), 0.01f);
}

TEST_F(WidgetLayout, AColumnFollowsChangesToItsChildrenAtOnce) {
    Widget& column = Arranged<ColumnLayout>({200, Widget::fitContent}, 10);
    Widget& first = Child(column).SetHeight(100);
    Widget& second = Child(column).SetHeight(50);
    // Floating keeps this child out of the column; otherwise its 999 would show up in every height
    // below.
    Child(column).SetHeight(999).SetFloating();
    EXPECT_EQ(second.ScreenRect(), (Rect{{0, 0}, {200, 50}}));

    // Moving to the front puts first last in order, hence at the bottom: second now starts at 100
    // + 10 spacing.
    first.GetNode().MoveToFront();
    EXPECT_EQ(second.ScreenRect().min.y, 110);
    first.GetNode().SetActive(false);
    EXPECT_EQ(column.Size().y, 50);
    first.GetNode().SetActive(true);
    second.GetNode().SetParent(canvas);
    EXPECT_EQ(column.Size().y, 100);
    EXPECT_EQ(second.Size().x, 1080);
    first.GetNode().Destroy();
    Frame();
    EXPECT_EQ(column.Size().y, 0);
}

TEST_F(WidgetLayout, ARowSharesSpareRoomAndSqueezesOnlyText) {
    Widget& row = Arranged<RowLayout>({520, 100}, 10);
    Widget& icon = Child(row).SetWidth(200);
    Widget& one = Child(row).SetGrow(1);
    Widget& two = Child(row).SetGrow(2);
    // Spare room is 520 - 200 - 2 * 10 = 300, split 1:2.
    EXPECT_EQ(one.Size().x, 100);
    EXPECT_EQ(two.Size().x, 200);

    two.GetNode().SetActive(false);
    Label& label = one.SetGrow(0).GetNode().Add<Label>().SetText("Far too many words for this row");
    EXPECT_EQ(icon.ScreenRect().min.x, 0);
    // With one gap left, the text gets 520 - 200 - 10 = 310, while the icon keeps its 200.
    EXPECT_NEAR(one.Size().x, 310, 0.01f);
    EXPECT_TRUE(label.Overflows());
    EXPECT_FALSE(label.SetText("Short").Overflows());
}

TEST_F(WidgetLayout, WrappedTextMakesItsColumnTaller) {
    Widget& column = Arranged<ColumnLayout>({300, Widget::fitContent}, 0);
    Label& label = Child(column).GetNode().Add<Label>().SetStyle({.size = 50, .wrap = true}).SetText("One");
    EXPECT_FLOAT_EQ(column.Size().y, 60);
    label.SetText("Mammoth Mammoth Mammoth");
    // Each word takes its own line at this width, so three lines of 60.
    EXPECT_FLOAT_EQ(column.Size().y, 180);
}

TEST_F(WidgetLayout, AGridHasAsManyColumnsAsFit) {
    Widget& grid = Arranged<GridLayout>({360, Widget::fitContent}, 10);
    grid.GetNode().Get<GridLayout>()->SetCells({100, 50});
    for (int i = 0; i < 3; ++i) Child(grid);
    Widget& fourth = Child(grid);
    // Three columns take 320 of 360, and the spare 40 is split evenly, so the second row starts at
    // x 20.
    EXPECT_EQ(fourth.ScreenRect(), (Rect{{20, 0}, {120, 50}}));
    // Four columns need exactly 4 * 100 + 3 * 10 = 430, so an exact fit must count.
    EXPECT_EQ(grid.SetWidth(430).Size().y, 50);
}

TEST_F(WidgetLayout, ADisabledLayoutLeavesItsChildrenWhereTheyWere) {
    Widget& row = Arranged<RowLayout>({200, 100}, 0);
    Widget& first = Child(row).SetWidth(100);
    Widget& second = Child(row).SetWidth(100);
    row.GetNode().Get<Layout>()->SetEnabled(false);
    first.GetNode().SetActive(false);
    EXPECT_EQ(second.ScreenRect().min.x, 100);
    row.GetNode().Get<Layout>()->SetEnabled(true);
    // Enabling arranges again without first: the remaining 100 is centred in 200.
    EXPECT_EQ(second.ScreenRect().min.x, 50);
}

}  // namespace
