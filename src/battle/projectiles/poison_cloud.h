#pragma once

#include "battle/projectiles/cloud.h"

// A cloud that poisons each enemy that comes into it, once.
class PoisonCloud final : public Cloud {
public:
    static PoisonCloud& Create(Vec3 position);
    void Initialise(float poisonSeconds, float seconds, float reach, FXTypes fx, bool onPlayerSide);

private:
    void Affect(Unit& enemy) override;

    float poisonDuration = 0.0f;
    std::vector<Ref<Unit>> poisoned;
};
