/*
 * Poisons enemies through the hook that the base cloud calls, remembering whom it has reached.
 */
#include "battle/projectiles/poison_cloud.h"

#include "battle/units/unit.h"
#include "engine/audio/audio.h"
#include "engine/base/lists.h"
#include "engine/scene/node.h"

// Initialise has to follow before the next frame, as a life span of 0 would end the cloud there.
PoisonCloud& PoisonCloud::Create(Vec3 position) { return MakeNode("PoisonCloud", position).Add<PoisonCloud>(); }

void PoisonCloud::Initialise(float poisonSeconds, float seconds, float reach, FXTypes fx, bool onPlayerSide) {
    poisonDuration = poisonSeconds;
    Arm(seconds, reach, fx, onPlayerSide);
    Audio::Play("SFX_PoisonPool");
}

void PoisonCloud::Affect(Unit& enemy) {
    if (Includes(poisoned, &enemy)) return;
    poisoned.emplace_back(enemy);
    enemy.Poison(poisonDuration);
}
