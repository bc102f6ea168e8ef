/*
 * Measures the children of a layout's node and hands them their slots. HandOutSlots shrinks the
 * size by the padding, gathers the active children that do not float and lets Arrange place them.
 * ContentWidth and ContentHeight gather the same children but ask how much room they want, and add
 * the padding back on. Rows and columns share the arithmetic along a line: LineLength finds the
 * room that is wanted, ShareOut divides the room that there is. The setters store a value and
 * invalidate the widget.
 */
#include "engine/widgets/layout.h"

#include <numeric>

#include "engine/base/lists.h"
#include "engine/widgets/canvas.h"

namespace {

float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.0f); }

std::vector<float> PreferredWidths(const std::vector<Widget*>& items) {
    std::vector<float> widths;
    for (const Widget* item : items) widths.push_back(item->PreferredWidth());
    return widths;
}

std::vector<float> PreferredHeights(const std::vector<Widget*>& items, float width) {
    std::vector<float> heights;
    for (const Widget* item : items) heights.push_back(item->PreferredHeight(width));
    return heights;
}

}  // namespace

Layout& Layout::SetPadding(Edges newPadding) {
    padding = newPadding;
    GetWidget().Invalidate();
    return *this;
}

Layout& Layout::SetSpacing(float newSpacing) {
    spacing = newSpacing;
    GetWidget().Invalidate();
    return *this;
}

Layout& Layout::SetJustify(float share) {
    justify = share;
    GetWidget().Invalidate();
    return *this;
}

void Layout::OnEnable() {
    frozen = false;
    GetWidget().Invalidate();
}

void Layout::OnDisable() {
    // Behind a disabled canvas layout stays on demand, so that closing a screen costs nothing. Either way, where the
    // children stand does not depend on when they were last drawn.
    if (!Canvas::Shows(GetNode())) return;
    // Has to come before frozen is set, as HandOutSlots does nothing from then on and the last
    // changes would not reach the children.
    HandOutSlots(GetWidget().Size());
    frozen = true;
}

Layout::Items Layout::Gather() const {
    Items items;
    for (const auto& child : GetNode().Children()) {
        Widget* widget = child->IsActive() ? PartOf<Widget>(*child) : nullptr;
        if (widget && !widget->IsFloating()) items.push_back(widget);
    }
    return items;
}

float Layout::ContentWidth() const { return WidthOf(Gather()) + padding.Total().x; }

float Layout::ContentHeight(float width) const {
    return HeightOf(Gather(), width - padding.Total().x) + padding.Total().y;
}

void Layout::HandOutSlots(Vec2 size) const {
    if (frozen) return;
    const Rect area = padding.Shrink({{}, size});
    // Inactive children get the whole padded area as their slot, since Gather leaves them out; for
    // the active ones Arrange replaces it.
    for (const auto& child : GetNode().Children()) {
        Widget* widget = PartOf<Widget>(*child);
        if (widget && !widget->IsFloating()) widget->SetSlot(area);
    }
    Arrange(Gather(), area);
}

float Layout::Widest(const Items& items) {
    float widest = 0.0f;
    for (const Widget* item : items) widest = std::max(widest, item->PreferredWidth());
    return widest;
}

// Items that do not grow keep their preferred length, and the others split the rest by weight,
// whatever they prefer. In a room of 300 with gaps of 10, an item of 80 and two that grow by 1 and
// 3 leave 300 - 20 - 80 = 200, shared as 50 and 150. If nothing is left, those that grow get 0.
std::vector<float> Layout::ShareOut(const Items& items, std::vector<float> preferred, float room) const {
    float spare = room - Gaps(Count(items));
    float weights = 0.0f;
    for (int i = 0; i < Count(items); ++i) {
        weights += items[i]->Grow();
        if (items[i]->Grow() <= 0.0f) spare -= preferred[i];
    }
    for (int i = 0; i < Count(items); ++i) {
        if (items[i]->Grow() > 0.0f) preferred[i] = std::max(0.0f, spare) * items[i]->Grow() / weights;
    }
    return preferred;
}

// The counterpart of ShareOut: the least room in which the growing items all reach their preferred
// length. The neediest one sets the length per weight. Items that prefer 60 at weight 1 and 90 at
// weight 3 ask for 60 and 30 per weight, so the line needs 60 * 4 = 240, which ShareOut then
// splits into 60 and 180.
float Layout::LineLength(const Items& items, const std::vector<float>& preferred) const {
    float length = Gaps(Count(items));
    float weights = 0.0f;
    float perWeight = 0.0f;
    for (int i = 0; i < Count(items); ++i) {
        const float grow = items[i]->Grow();
        weights += grow;
        if (grow > 0.0f) {
            perWeight = std::max(perWeight, preferred[i] / grow);
        } else {
            length += preferred[i];
        }
    }
    return length + perWeight * weights;
}

float Layout::LineStart(const std::vector<float>& lengths, float room) const {
    // Negative when the line is too long: 40 too many at a justification of 0.5 make it start 20
    // before the area.
    return (room - Sum(lengths) - Gaps(Count(lengths))) * justify;
}

std::vector<float> RowLayout::Widths(const Items& items, float room) const {
    std::vector<float> widths = ShareOut(items, PreferredWidths(items), room);
    const float excess = Sum(widths) + Gaps(Count(items)) - room;
    float flexible = 0.0f;
    for (int i = 0; i < Count(items); ++i) flexible += items[i]->HasFixedWidth() ? 0.0f : widths[i];
    if (excess <= 0.0f || flexible <= 0.0f) return widths;
    for (int i = 0; i < Count(items); ++i) {
        if (!items[i]->HasFixedWidth()) widths[i] *= Clamp01(1.0f - excess / flexible);
    }
    return widths;
}

float RowLayout::WidthOf(const Items& items) const { return LineLength(items, PreferredWidths(items)); }

float RowLayout::HeightOf(const Items& items, float width) const {
    // Heights are asked for at the squeezed widths that Arrange will use, because a wrapped text
    // gets taller as it gets narrower.
    const std::vector<float> widths = Widths(items, width);
    float tallest = 0.0f;
    for (int i = 0; i < Count(items); ++i) tallest = std::max(tallest, items[i]->PreferredHeight(widths[i]));
    return tallest;
}

void RowLayout::Arrange(const Items& items, const Rect& area) const {
    const std::vector<float> widths = Widths(items, area.Size().x);
    float left = area.min.x + LineStart(widths, area.Size().x);
    for (int i = 0; i < Count(items); ++i) {
        items[i]->SetSlot({{left, area.min.y}, {left + widths[i], area.max.y}});
        left += widths[i] + spacing;
    }
}

float ColumnLayout::HeightOf(const Items& items, float width) const {
    return LineLength(items, PreferredHeights(items, width));
}

// The y axis points up, so the column starts at the top of the area and counts down. Nothing is
// squeezed here: at a justification of 0, heights that do not fit run out past the bottom.
void ColumnLayout::Arrange(const Items& items, const Rect& area) const {
    const std::vector<float> heights = ShareOut(items, PreferredHeights(items, area.Size().x), area.Size().y);
    float top = area.max.y - LineStart(heights, area.Size().y);
    for (int i = 0; i < Count(items); ++i) {
        items[i]->SetSlot({{area.min.x, top - heights[i]}, {area.max.x, top}});
        top -= heights[i] + spacing;
    }
}

float StackLayout::HeightOf(const Items& items, float width) const {
    float tallest = 0.0f;
    for (const Widget* item : items) tallest = std::max(tallest, item->PreferredHeight(width));
    return tallest;
}

void StackLayout::Arrange(const Items& items, const Rect& area) const {
    for (Widget* item : items) item->SetSlot(area);
}

GridLayout& GridLayout::SetCells(Vec2 size, int columnCount) {
    cell = size;
    columns = columnCount;
    GetWidget().Invalidate();
    return *this;
}

int GridLayout::ColumnsIn(float width) const {
    // The last column needs no gap after it, hence the extra spacing. Cells of 100 with a spacing
    // of 10 in a width of 320 give 330.5 / 110, so 3; the half unit saves a column that rounding
    // would lose. At least 1 comes out, as the callers divide by it.
    return columns > 0 ? columns : std::max(1, FloorToInt((width + spacing + 0.5f) / (cell.x + spacing)));
}

float GridLayout::WidthOf(const Items& items) const { return Span(columns > 0 ? columns : Count(items), cell.x); }

float GridLayout::HeightOf(const Items& items, float width) const {
    const int across = ColumnsIn(width);
    // Rounds up, so that 7 items in 3 columns take (7 + 2) / 3 = 3 rows.
    return Span((Count(items) + across - 1) / across, cell.y);
}

void GridLayout::Arrange(const Items& items, const Rect& area) const {
    const int across = ColumnsIn(area.Size().x);
    const float blockWidth = Span(across, cell.x);
    for (int i = 0; i < Count(items); ++i) {
        const int row = i / across;
        // Full except perhaps in the last row: of 7 items in 3 columns, row 2 holds 1. With cells
        // of 100, a spacing of 10 and a justification of 0.5, that one starts (320 - 100) * 0.5 =
        // 110 into the block.
        const int inRow = std::min(across, Count(items) - row * across);
        const float left = area.Centre().x - blockWidth / 2.0f + (blockWidth - Span(inRow, cell.x)) * justify;
        const Vec2 corner = Vec2(left, area.max.y - cell.y) + Vec2(i % across, -row) * (cell + spacing);
        items[i]->SetSlot({corner, corner + cell});
    }
}
