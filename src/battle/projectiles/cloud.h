#pragma once

#include <vector>

#include "battle/effects/fx_types.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

class Unit;

// Something foul that hangs over a patch of the battlefield and harms the other side, until its time is up or the
// battle is over.
class Cloud : public Component {
protected:
    static Node& MakeNode(std::string name, Vec3 position);

    void Arm(float seconds, float reach, FXTypes fx, bool onPlayerSide);
    // Every frame, for each enemy inside.
    virtual void Affect(Unit& enemy) = 0;
    void OnFrame() override;

private:
    void UpdateTargets();

    float timeAlive = 0.0f;
    float lifeSpan = 0.0f;
    float range = 0.0f;
    bool isPlayer = false;
    Ref<Node> effect;
};
