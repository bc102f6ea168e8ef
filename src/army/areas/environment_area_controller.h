#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

class Data;
class ModelRenderer;

// The root of one piece of scenery: a battlefield, or the scene behind the menu.
class EnvironmentAreaController final : public Component {
public:
    // Gives the node the model, the animation and the ambient effects that a scenery file names.
    static EnvironmentAreaController& Build(Node& node, const Data& scenery);
    // The same with a ground to walk on and to hit.
    static EnvironmentAreaController& BuildBattlefield(Node& node, const Data& scenery);

    bool HasPostProcessing() const { return hasPostProcessing; }
    // Lines the ground's chequer up with grids of even and of odd size.
    void SetGroundMatEven(bool xEven, bool yEven);

    // A battlefield shrinks to frame small grids, or its props would all be out of sight. `reach` is how far the grids
    // extend from the origin, in x and z.
    void FitAround(Vec2 reach);

private:
    Ref<ModelRenderer> groundRenderer;
    bool hasPostProcessing = false;
};
