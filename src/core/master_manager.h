#pragma once

#include "engine/scene/component.h"

class AdManager;
class AnimalsContainer;
class AreaManager;
class ArmyManager;
class BattleManager;
class Camera;
class ChallengesContainer;
class FTUEManager;
class IAPManager;
class InputManager;
class InventoryManager;
class LeaderboardAchievementManager;
class LevelManager;
class MenuManager;
class MissionManager;
class RewardsManager;
class SaveManager;
class StoreInfo;
class UIManager;
class UnitPreviewManager;

// The heart of the game scene. It starts the game's managers in a fixed order, is the registry through which they reach
// each other, and keeps the game-wide switches.
class MasterManager final : public Component {
public:
    // Empty outside the game scene, where the accessors below throw.
    static Ref<MasterManager> Instance();

    static ::SaveManager& SaveManager() { return *Instance()->saveManager; }
    static ::AnimalsContainer& AnimalsContainer() { return *Instance()->animalsContainer; }
    static ::LevelManager& LevelManager() { return *Instance()->levelManager; }
    static ::ArmyManager& ArmyManager() { return *Instance()->armyManager; }
    static ::InventoryManager& InventoryManager() { return *Instance()->inventoryManager; }
    static ::ChallengesContainer& ChallengesContainer() { return *Instance()->challengesContainer; }
    static ::AreaManager& AreaManager() { return *Instance()->areaManager; }
    static ::BattleManager& BattleManager() { return *Instance()->battleManager; }
    static ::RewardsManager& RewardsManager() { return *Instance()->rewardsManager; }
    static ::MissionManager& MissionManager() { return *Instance()->missionManager; }
    static ::StoreInfo& StoreInfo() { return *Instance()->storeInfo; }
    static ::IAPManager& IAPManager() { return *Instance()->iapManager; }
    static ::UIManager& UIManager() { return *Instance()->uiManager; }
    static ::InputManager& InputManager() { return *Instance()->inputManager; }
    static ::FTUEManager& FTUEManager() { return *Instance()->ftueManager; }
    static ::MenuManager& MenuManager() { return *Instance()->menuManager; }
    static ::UnitPreviewManager& UnitPreviewManager() { return *Instance()->unitPreviewManager; }
    static ::AdManager& AdManager() { return *Instance()->adManager; }
    static ::LeaderboardAchievementManager& LeaderboardAchivementManager() {
        return *Instance()->leaderboardAchievementManager;
    }
    static Camera& UICamera() { return *Instance()->uiCamera; }

    // Start-up has finished. Until then nothing is saved and nothing is granted.
    static bool Initialized();
    static void SetInitialized(bool on);

    static bool CanPlayAudio();
    static bool CanPlayMusic();
    static bool CanPlayHaptics();
    static void SetCanPlayAudio(bool on);
    static void SetCanPlayMusic(bool on);
    static void SetCanPlayHaptics(bool on);
    // These three also store the switch and apply it.
    static void ToggleSound();
    static void ToggleMusic();
    static void ToggleHaptics();
    static void RefreshAudioSettings();
    static void InitialiseSettings();

    static bool Paused();
    static void SetPaused(bool paused);  // Raises OnPause first.
    static void SetPausedQuietly(bool paused);
    static Event<bool>& OnPause();

    // A forced quit saves nothing.
    static void Quit(bool forceQuit = false);
    static bool Quitting();
    static void SetQuitting();
    static bool ForceQuitting();
    static void SetForceQuitting(bool on);
    // Starts again from the loading scene.
    static void RestartGame();

    // Set by the game scene's builder.
    Ref<::SaveManager> saveManager;
    Ref<::AnimalsContainer> animalsContainer;
    Ref<::LevelManager> levelManager;
    Ref<::ArmyManager> armyManager;
    Ref<::InventoryManager> inventoryManager;
    Ref<::ChallengesContainer> challengesContainer;
    Ref<::AreaManager> areaManager;
    Ref<::BattleManager> battleManager;
    Ref<::RewardsManager> rewardsManager;
    Ref<::MissionManager> missionManager;
    Ref<::StoreInfo> storeInfo;
    Ref<::IAPManager> iapManager;
    Ref<::UIManager> uiManager;
    Ref<::InputManager> inputManager;
    Ref<::FTUEManager> ftueManager;
    Ref<::MenuManager> menuManager;
    Ref<::UnitPreviewManager> unitPreviewManager;
    Ref<::AdManager> adManager;
    Ref<::LeaderboardAchievementManager> leaderboardAchievementManager;
    Ref<Camera> uiCamera;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAppFocus(bool focused) override;
    // After the panel and popup managers, before everything else.
    int FirstFramePriority() const override { return 100; }

    void Register();
    void InitialiseManagers();
    void InitialiseFoundations();
    void InitialiseInterface();
    void InitialiseProgress();
    void InitialiseBattlefield();
    void LoadSettings();

    bool MaySave() const;
    void GrantPendingRewards();
};
