#pragma once

#include "engine/scene/component.h"

// Widens the view of the camera beside it on a tall screen, so that the diorama keeps its size and its place among the
// menu's widgets, and only more of the scenery comes into view.
class DioramaLens final : public Component {
public:
    explicit DioramaLens(float referenceFieldOfView) : referenceFieldOfView(referenceFieldOfView) {}

private:
    void OnLateFrame() override;

    float referenceFieldOfView;
};
