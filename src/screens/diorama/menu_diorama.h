#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

// The little scene behind the main menu, where the player's best units stand round the idle chest.
class MenuDiorama final : public Component {
public:
    static Ref<MenuDiorama> ActiveInstance() { return nullptr; }
    static bool ShouldPlayDioramaAudio() { return false; }

    void Activate() {}
    void ShowCoinFX(Vec3 /*position*/) {}
    void OnEnemyDie() {}
    void UpdateTargets() {}
};
