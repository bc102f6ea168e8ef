#pragma once

#include "battle/projectiles/cloud.h"

// A cloud that hurts enemies for as long as they stay in it.
class ToxicCloud final : public Cloud {
public:
    static ToxicCloud& Create(Vec3 position);
    void Initialise(float damagePerSecond, float seconds, float reach, FXTypes fx, bool onPlayerSide);

private:
    void Affect(Unit& enemy) override;

    float dps = 0.0f;
};
