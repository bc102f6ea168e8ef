/*
 * Runs a menu fighter frame by frame: OnFrame sends it after its target, or home without one, and
 * starts an attack in range. Attack only sets the animation going; Hit deals the damage and frees
 * the fighter to strike again. Initialise has to come first, as it sets the home and diorama used
 * later, and it leaves the agent off until Activate.
 */
#include "battle/units/legacy/animal_menu.h"

#include "battle/effects/fx_master.h"
#include "core/master_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/random.h"
#include "screens/diorama/menu_diorama.h"

void Animal_Menu::Initialise(bool onPlayerSide, MenuDiorama& scene, Node& home) {
    isPlayer = onPlayerSide;
    diorama = scene;
    spawnPoint = home;
    for (const auto& renderer : materialTargets) renderer->SetSharedMaterial(isPlayer ? playerMaterial : enemyMaterial);
    if (isPlayer) {
        const Vec2 offset = Random::InsideUnitCircle();
        // Scatters player fighters up to one unit around home, each at its own height.
        agent->Warp(Flat(home.Position()) + Vec3(offset.x, GetNode().Position().y, offset.y));
    }
    currentHealth = health;
    Resume();
    agent->SetEnabled(false);
}

void Animal_Menu::Activate() {
    agent->SetEnabled(true);
    Resume();
}

void Animal_Menu::Resume() {
    agent->speed = walkingMovementSpeed;
    attacking = false;
    animator->SetBool("Walking", true);
    animator->SetBool("Active", true);
}

void Animal_Menu::OnFrame() {
    if (!agent->IsEnabled()) return;
    if (!target) {
        // Until the timer runs out no new destination is set.
        if (retreatTimer <= 0.0f) return agent->SetDestination(spawnPoint->Position());
        retreatTimer -= Time::Delta();
        return;
    }
    // The exact comparison works because the speed is copied from this very field, and it makes
    // the change happen once per chase.
    if (agent->speed == walkingMovementSpeed && InRange(slowdownDistance)) agent->speed = attackingMovementSpeed;
    agent->SetDestination(target->GetNode().Position());
    if (!attacking && animator->CurrentState(1) == "CH_Walk_CLP" && InRange(attackRange)) Attack();
}

float Animal_Menu::Radius() const { return agent->radius; }

bool Animal_Menu::InRange(float distanceToCheck) const {
    // Centres 5 apart with radii 1 and 1.5 leave a gap of 2.5, which is in range for 3 but not for
    // 2.5.
    return target &&
           Distance(GetNode().Position(), target->GetNode().Position()) - Radius() - target->Radius() < distanceToCheck;
}

void Animal_Menu::CheckTarget(float distance) {
    // Measured from home and not from the fighter, so it bounds how far a target can draw it away.
    if (target && Distance(target->GetNode().Position(), spawnPoint->Position()) > distance) LoseTarget();
}

void Animal_Menu::LoseTarget() {
    target = nullptr;
    retreatTimer = retreatTime;
    agent->speed = walkingMovementSpeed;
}

void Animal_Menu::Attack() {
    attacking = true;
    animator->SetTrigger("Attack");
}

void Animal_Menu::Hit() {
    if (MenuDiorama::ShouldPlayDioramaAudio()) Audio::Play("SFX_Melee");
    if (target && target->Damage(damage)) LoseTarget();
    // Cleared even when the target is gone, or OnFrame would not start another attack.
    attacking = false;
}

bool Animal_Menu::Damage(float amount) {
    if (isPlayer) return false;
    currentHealth -= amount;
    if (currentHealth >= 0.0f) return false;
    Reset();
    return true;
}

void Animal_Menu::Reset() {
    // Both effects come before the warp, while the body is still where it fell.
    diorama->ShowCoinFX(deathPivot->Position());
    FXMaster::EmitFX(deathFx, deathPivot->Position(), {.overrideMaterial = enemyMaterial});
    agent->Warp(spawnPoint->Position());
    currentHealth = health;
    agent->speed = walkingMovementSpeed;
    diorama->UpdateTargets();
    attacking = false;
    if (MenuDiorama::ShouldPlayDioramaAudio() && !MasterManager::RewardsManager().IdleChestAtCapacity()) {
        Audio::Play("UI_MMChestFillAnim");
    }
}
