/*
 * Passes on the damage rate times the frame time, so 10 a second adds up to 5 over half a second
 * at any frame rate.
 */
#include "battle/projectiles/toxic_cloud.h"

#include "battle/units/unit.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

ToxicCloud& ToxicCloud::Create(Vec3 position) { return MakeNode("ToxicCloud", position).Add<ToxicCloud>(); }

void ToxicCloud::Initialise(float damagePerSecond, float seconds, float reach, FXTypes fx, bool onPlayerSide) {
    dps = damagePerSecond;
    Arm(seconds, reach, fx, onPlayerSide);
}

void ToxicCloud::Affect(Unit& enemy) { enemy.Damage(dps * Time::Delta(), nullptr); }
