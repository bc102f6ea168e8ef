#pragma once

#include <vector>

#include "engine/widgets/widget.h"

// Hands each active, non-floating child of its node a slot, in which the child places itself by its own anchors.
// Switched off on a canvas that is showing, it leaves the children where they are.
class Layout : public ToolkitComponent, public Measurable {
public:
    Layout& SetPadding(Edges newPadding);
    Layout& SetSpacing(float newSpacing);
    // Where the children gather when there is room to spare: 0 at the start, 0.5 in the middle, 1 at the end.
    Layout& SetJustify(float share);
    float Spacing() const { return spacing; }

    float ContentWidth() const final;
    float ContentHeight(float width) const final;
    void HandOutSlots(Vec2 size) const;

protected:
    using Items = std::vector<Widget*>;

    // These work inside the padding.
    virtual float WidthOf(const Items& items) const = 0;
    virtual float HeightOf(const Items& items, float width) const = 0;
    virtual void Arrange(const Items& items, const Rect& area) const = 0;

    float Gaps(int count) const { return count > 1 ? spacing * static_cast<float>(count - 1) : 0.0f; }
    static float Widest(const Items& items);
    // Lengths along a line: items that grow share whatever the others leave.
    std::vector<float> ShareOut(const Items& items, std::vector<float> preferred, float room) const;
    float LineLength(const Items& items, const std::vector<float>& preferred) const;
    float LineStart(const std::vector<float>& lengths, float room) const;

    float spacing = 0.0f;
    float justify = 0.5f;

private:
    void OnEnable() override;
    void OnDisable() override;
    Items Gather() const;

    Edges padding;
    bool frozen = false;
};

// Side by side from the left. When room runs short, children without a fixed width are squeezed.
class RowLayout final : public Layout {
    float WidthOf(const Items& items) const override;
    float HeightOf(const Items& items, float width) const override;
    void Arrange(const Items& items, const Rect& area) const override;
    std::vector<float> Widths(const Items& items, float room) const;
};

// One below the other from the top.
class ColumnLayout final : public Layout {
    float WidthOf(const Items& items) const override { return Widest(items); }
    float HeightOf(const Items& items, float width) const override;
    void Arrange(const Items& items, const Rect& area) const override;
};

// All in the same place, which is as large as the largest.
class StackLayout final : public Layout {
    float WidthOf(const Items& items) const override { return Widest(items); }
    float HeightOf(const Items& items, float width) const override;
    void Arrange(const Items& items, const Rect& area) const override;
};

// Equal cells in rows from the top. The block is centred; a short last row is placed in it by the justification.
class GridLayout final : public Layout {
public:
    GridLayout() { justify = 0.0f; }

    // With no columns given there are as many as fit.
    GridLayout& SetCells(Vec2 size, int columnCount = 0);
    Vec2 CellSize() const { return cell; }

private:
    float WidthOf(const Items& items) const override;
    float HeightOf(const Items& items, float width) const override;
    void Arrange(const Items& items, const Rect& area) const override;
    int ColumnsIn(float width) const;
    float Span(int count, float extent) const { return static_cast<float>(count) * extent + Gaps(count); }

    Vec2 cell{100.0f};
    int columns = 0;
};
