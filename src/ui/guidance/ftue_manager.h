#pragma once

#include <functional>
#include <string>

#include "battle/effects/fx_types.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

// The numbers of the guidance that new players get, whose steps the screens run themselves, and the state of the
// opening cutscene. The cutscene is marked as seen at every start, so the game begins with an ordinary battle.
class FTUEManager final : public Component {
public:
    enum class FtueCutsceneState { None, Battle, Falling, BattleTransition };

    // The campaign levels at which each thing is taught.
    static constexpr int firstFTUELevelIndex = 0;
    static constexpr int purchaseFTUELevelIndex = 1;
    static constexpr int mergeFTUELevelIndex = 2;
    static constexpr int chestFTUELevelIndex = 6;

    // The camera's close-up of the first merge.
    static constexpr float MergeFtueZoomDistance = 20.0f;
    static constexpr float MergeFtueZoomInTime = 3.0f;
    static constexpr float MergeFtueShakeAmount = 0.05f;
    static constexpr float MergeFtueHoldTime = 2.0f;
    static constexpr float MergeFtueZoomOutTime = 2.0f;

    // The cutscene's battle: which group holds out to the last, and how much larger the enemies are.
    static constexpr int desiredLastUnitindex = 11;
    static constexpr float cutsceneEnemySize = 3.0f;

    // The poison cloud that ends that battle. Without a template there is none.
    std::function<void(Node&)> ftueToxicCloud;
    FXTypes ftueToxicCloudFX = FXTypes::None;

    // Sound events of the cutscene; any may be empty.
    std::string audioFtueSortie;
    std::string audioBattleStart;
    std::string audioFallingCutscene;

    void Initialise() { FTUECutsceneSeen(); }

    void FTUECutsceneSeen();
    bool HasSeenFTUECutscene() const { return hasSeenFTUECutscene; }
    bool IsInFTUECutscene() const { return !hasSeenFTUECutscene; }

    FtueCutsceneState CutsceneState() const { return cutsceneState; }
    void SetCutsceneState(FtueCutsceneState newState);
    void EndFTUECutscene();
    void DropToxicCloud(Vec3 position) const;

private:
    void FallThroughTime();
    void ArriveAtFirstLevel() const;

    FtueCutsceneState cutsceneState = FtueCutsceneState::None;
    bool hasSeenFTUECutscene = false;
};
