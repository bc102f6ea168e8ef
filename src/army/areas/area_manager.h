#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "army/areas/environment_area_container.h"
#include "army/areas/environment_slot.h"
#include "army/areas/menu_areas.h"
#include "army/levels/level.h"
#include "army/levels/level_progression_stage.h"
#include "engine/scene/component.h"
#include "ui/panels/panel_id.h"

class Animator;
class Camera;
class FightArea;
class VortexController;

// Decides which era is on show and which scenery stands behind the battle and the menu, covers a change of era with a
// blur, and switches between the scene's three views.
class AreaManager final : public Component {
public:
    explicit AreaManager(const Data& eras);

    // Set by the scene's builder. The arrays go by MenuAreas.
    std::array<Ref<Camera>, EnumCount<MenuAreas>()> areaCameras;
    std::array<Ref<Node>, EnumCount<MenuAreas>()> areas;
    EnvironmentSlot fightEnvironment;
    EnvironmentSlot menuEnvironment;
    Ref<Animator> blurAnimator;
    Ref<Animator> blurAnimatorFightArea;
    std::vector<Ref<Component>> postProcessLayers;
    Ref<VortexController> vortexController;
    Ref<FightArea> fightArea;

    void Initialise();

    // Shows the scenery of the campaign's current level, then opens the panel.
    void SetupArea(PanelID panel, bool initialSetup = false, bool returningToMenu = false);
    void RefreshArea();
    // The transition's animation calls these: while the screen is covered, and at its end.
    void ChangeArea() { RefreshArea(); }
    void EnablePostTransitionPanel() const;

    void SwitchArea(MenuAreas from, MenuAreas to);
    MenuAreas CurrentMenuArea() const { return currentMenuArea; }
    Camera& GetCamera(MenuAreas view) const { return *areaCameras.at(ToInt(view)); }
    void GoToBattlefield();
    void SwitchToChallengeArea(const std::string& environmentName);
    void ReturnFromChallengeArea();

    // A level with scenery of its own is reached through the time warp.
    bool ShouldShowWarp() const;
    void PlayWarpCutscene(Action callback, Areas from = Areas::Prehistoric, Areas to = Areas::Prehistoric);
    bool UsingOverride() const { return usingOverride; }
    void SetUsingOverride() { usingOverride = true; }

    Areas GetCurrentArea() const;
    Areas GetAreaForLevelIndex(int levelIndex) const;
    const std::vector<LevelProgressionStage>& AreaProgression() const { return areaProgression; }
    const EnvironmentAreaContainer& GetEnvironmentAreaContainer(Areas area) const;
    const EnvironmentAreaContainer& GetLevelEnvironment(int containerIndex) const;
    const EnvironmentAreaContainer* CurrentEnvironmentArea() const;  // Null before the first refresh.
    const std::string& GetAreaIcon(Areas area) const { return GetEnvironmentAreaContainer(area).areaIcon; }
    const LevelPrefabInfo& FindLevelPrefabInfo(const Level& level) const;

    void TogglePostProcessLayers(bool active);
    void UpdateGroundTextureOffset(Vec2 gridSize);
    // How far the grids extend from the origin, in x and z: this battlefield and the next ones are fitted round that.
    void FitBattlefield(Vec2 reach);
    void SetupOverrideArea();

private:
    void ChooseEnvironment();
    void LoadFightArea(std::string_view folder, const std::string& name);
    void ActivateDiorama() const;

    std::vector<EnvironmentAreaContainer> environmentAreaContainers;  // By Areas.
    std::vector<LevelProgressionStage> areaProgression;
    std::vector<LevelPrefabInfo> ftueEnvironments;  // Fixed scenery for the first stages.
    std::vector<LevelPrefabInfo> repeatableEnvironments;
    std::optional<Areas> overrideEnvironment;  // For artists: pins the game to one era.

    Areas currentArea{};
    std::optional<Areas> shownArea;
    LevelPrefabInfo currentLevelPrefabInfo;
    MenuAreas currentMenuArea = MenuAreas::Menu;
    std::optional<Vec2> gridReach;
    PanelID postTransPanel{};
    bool postProcessingActive = true;
    bool usingOverride = false;
};
