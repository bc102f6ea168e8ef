/*
 * Targets the enemy with the lowest health while the perk can be used, and otherwise chooses as
 * its base class does. Move repeats the search on a timer and puts a marker on the result. The
 * marker is hidden when a search starts, when the target is gone and when the unit is disabled.
 */
#include "battle/units/kinds/unit_armored_vehicle.h"

#include <algorithm>

#include "battle/effects/fx_master.h"
#include "engine/scene/time.h"

void Unit_ArmoredVehicle::OnCreate() {
    Animal_Ranged::OnCreate();
    attackFX = AddOwnEffect("effect", PfxPivots::Attack);
}

void Unit_ArmoredVehicle::OnDisable() {
    Animal_Ranged::OnDisable();
    HideMarker();
}

void Unit_ArmoredVehicle::OnFrame() {
    if (!targetAnimal) HideMarker();
}

Ref<Unit> Unit_ArmoredVehicle::FindTarget() {
    HideMarker();
    if (!CanUsePerk()) {
        isTargetingWeakestEnemy = false;
        return Animal_Ranged::FindTarget();
    }
    // With no enemies, min_element would return the end of the list, which can't be dereferenced.
    if (Enemies().empty()) return nullptr;
    isTargetingWeakestEnemy = true;
    // On equal health, the first in the list wins.
    return *std::ranges::min_element(Enemies(), {}, [](const auto& enemy) { return enemy->CurrentHP(); });
}

void Unit_ArmoredVehicle::Move() {
    if (CanUsePerk() && targetAnimal) {
        targetUpdateTimer += Time::Delta();
        const bool nextShotKills = static_cast<float>(targetAnimal->CurrentHP()) < damage;
        // Stays on a target that the next shot would finish: with 30 damage, 29 health holds it
        // and 30 doesn't. The timer runs on meanwhile, so a due search happens as soon as this
        // allows it.
        if (targetUpdateTimer >= targetUpdateFrequency && !nextShotKills) PickAgain();
    }
    Animal_Ranged::Move();
}

void Unit_ArmoredVehicle::PickAgain() {
    targetUpdateTimer = 0.0f;
    GetTarget();
    UpdateTargetPosition();
    if (targetAnimal) {
        marker = FXMaster::EmitFX(FXTypes::HelicopterTarget, targetPosition, {.followTarget = targetAnimal->GetNode()});
    }
    PlayPerkAudio();
}

void Unit_ArmoredVehicle::StartAttack() {
    if (isTargetingWeakestEnemy) Replay(*attackFX);
    Animal_Ranged::StartAttack();
}

// Once hidden, the marker is the pool's again.
void Unit_ArmoredVehicle::HideMarker() {
    // The marker is emptied as it is hidden, so a later call can't hide a node that the pool has
    // since handed to someone else.
    if (const auto shown = std::exchange(marker, nullptr)) shown->SetActive(false);
}
