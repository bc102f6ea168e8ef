#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

class LineRenderer;

// Draws a line through all the nodes below a container, in hierarchy order.
class StraightLine final : public Component {
public:
    void UpdatePosition();

    Ref<Node> pointContainer;        // This node, when empty.
    Ref<LineRenderer> lineRenderer;  // This node's, when empty.
    Vec3 offset;
    bool autoUpdate = false;
    bool loop = false;

private:
    void OnEnable() override { UpdatePosition(); }
    void OnFrame() override;
};
