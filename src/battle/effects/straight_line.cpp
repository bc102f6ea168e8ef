/*
 * Rebuilds the renderer's points from the current node positions on each update, and with loop set
 * repeats the first point to close the line.
 */
#include "battle/effects/straight_line.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/node.h"

namespace {

// Goes depth first, so a node comes before its children and they come before its next sibling. The
// container itself gives no point.
void CollectPoints(const Node& container, Vec3 offset, std::vector<Vec3>& points) {
    for (const auto& child : container.Children()) {
        points.push_back(child->Position() + offset);
        CollectPoints(*child, offset, points);
    }
}

}  // namespace

void StraightLine::UpdatePosition() {
    if (!lineRenderer) lineRenderer = GetNode().Get<LineRenderer>();
    std::vector<Vec3>& points = lineRenderer->points;
    points.clear();
    CollectPoints(pointContainer ? *pointContainer : GetNode(), offset, points);
    if (loop && !points.empty()) points.push_back(points.front());
}

void StraightLine::OnFrame() {
    if (autoUpdate) UpdatePosition();
}
