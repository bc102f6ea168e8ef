/*
 * Keeps a timed area effect going: Arm sets its reach, side and visual, then each frame either
 * ends the cloud or passes the enemies in range to Affect.
 */
#include "battle/projectiles/cloud.h"

#include "battle/battle_manager.h"
#include "battle/effects/fx_master.h"
#include "battle/units/unit.h"
#include "core/master_manager.h"
#include "engine/scene/world.h"

Node& Cloud::MakeNode(std::string name, Vec3 position) {
    // Hung from the world's root, so it does not depend on the node of whatever made it.
    Node& node = World::Current().Root().AddChild(std::move(name));
    node.SetPosition(position);
    return node;
}

void Cloud::Arm(float seconds, float reach, FXTypes fx, bool onPlayerSide) {
    lifeSpan = seconds;
    range = reach;
    isPlayer = onPlayerSide;
    effect = FXMaster::EmitFX(fx, GetNode().Position());
}

void Cloud::OnFrame() {
    timeAlive += Time::Delta();
    if (timeAlive > lifeSpan || !MasterManager::BattleManager().BattleInProgress()) {
        if (effect) effect->SetActive(false);
        GetNode().Destroy();
    } else if (Time::Delta() > 0.0f) {
        // Not reached on a frame of zero length.
        UpdateTargets();
    }
}

void Cloud::UpdateTargets() {
    // Gathered first, so that nothing Affect does can disturb the list being walked.
    std::vector<Ref<Unit>> inside;
    for (const auto& enemy : MasterManager::BattleManager().ViewEnemies(isPlayer)) {
        if (enemy && Distance(enemy->Position(), GetNode().Position()) <= range) inside.push_back(enemy);
    }
    for (const auto& enemy : inside) Affect(*enemy);
}
