#pragma once

#include <vector>

#include "battle/effects/fx_types.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

class Animator;
class MenuDiorama;
class ModelRenderer;
class NavAgent;

// A small fighter for the scene behind the menu, which needs no battle. Only an enemy can be hurt, and one that is
// beaten pays a coin and starts again from home. No diorama of the game has any.
class Animal_Menu final : public Component {
public:
    float health = 0.0f;
    float damage = 0.0f;
    float attackRange = 0.0f;  // Between the two bodies' edges, like slowdownDistance.
    float walkingMovementSpeed = 0.0f;
    float attackingMovementSpeed = 0.0f;
    float slowdownDistance = 0.0f;
    float retreatTime = 0.0f;  // Seconds from losing a target to walking home.
    Ref<NavAgent> agent;
    Ref<Animator> animator;
    std::vector<Ref<ModelRenderer>> materialTargets;
    MaterialPtr playerMaterial;
    MaterialPtr enemyMaterial;
    FXTypes deathFx = FXTypes::None;
    Ref<Node> deathPivot;
    Ref<Animal_Menu> target;

    void Initialise(bool onPlayerSide, MenuDiorama& scene, Node& home);
    void Activate();
    void Resume();

    float Radius() const;
    bool InRange(float distanceToCheck) const;
    // Lets go of a target that is further than this from home.
    void CheckTarget(float distance);

    void Attack();
    void Hit();                 // At the attack animation's event.
    bool Damage(float amount);  // Says whether it was beaten.
    void Reset();

private:
    void OnFrame() override;
    void LoseTarget();

    Ref<Node> spawnPoint;
    Ref<MenuDiorama> diorama;
    bool attacking = false;
    float retreatTimer = 0.0f;
    float currentHealth = 0.0f;
    bool isPlayer = false;
};
