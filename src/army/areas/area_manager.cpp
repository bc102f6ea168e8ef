/*
 * Picks the scenery for the campaign's current level and brings it on show. SetupArea chooses it
 * through ChooseEnvironment, then either refreshes at once or starts a blur whose animation events
 * call RefreshArea and open the waiting panel. currentArea is the era chosen and shownArea the era
 * loaded, and the two differ while a transition runs. GoToBattlefield ties this to the switch of
 * view, the input state and the music, with a detour through the time warp for levels that have
 * their own scenery. A pinned era bypasses the choosing and the switching.
 */
#include "army/areas/area_manager.h"

#include <cmath>

#include "army/areas/environment_area_controller.h"
#include "army/levels/level_manager.h"
#include "battle/field/fight_area.h"
#include "battle/field/vortex_controller.h"
#include "core/master_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/data.h"
#include "engine/base/lists.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "screens/diorama/menu_diorama.h"
#include "ui/input/input_manager.h"
#include "ui/panels/panel_manager.h"

namespace {

constexpr std::string_view fightAreaFolder = "Environments/FightArea/";
constexpr std::string_view challengeAreaFolder = "ChallengeLevelPrefabs/";
constexpr std::string_view menuAreaFolder = "MenuPrefabs/";
constexpr int levelsPerContainer = 10;

// The level is dereferenced unchecked, so there must be a current campaign level whenever this is
// called.
const Level& CampaignLevel() { return *MasterManager::LevelManager().GetCurrentCampaignLevel(); }

std::vector<LevelPrefabInfo> ReadChoices(const Data& list) {
    std::vector<LevelPrefabInfo> choices;
    for (const Data& choice : list.Items()) {
        choices.push_back(
            {choice["battlefield"].As<std::string>(), choice["menu"].As<std::string>(), choice["era"].As<Areas>()});
    }
    return choices;
}

}  // namespace

AreaManager::AreaManager(const Data& eras) : ftueEnvironments(ReadChoices(eras["firstStages"])) {
    // Runs in the order of the enum, which keeps environmentAreaContainers indexable by
    // ToInt(area) and areaProgression sorted by era.
    for (const Areas area : EnumValues<Areas>()) {
        const Data era = eras["eras"][EnumName(area)];
        const auto& presentation = environmentAreaContainers.emplace_back(EnvironmentAreaContainer::Read(era, area));
        areaProgression.push_back({area, era["levelToEndOn"].As<int>()});
        // EnvironmentAreaContainer::Read rejects an era without battlefields, so there is a first
        // one to take.
        repeatableEnvironments.push_back(presentation.levelInfos.front());
    }
    if (eras.Has("overrideEnvironment")) overrideEnvironment = eras["overrideEnvironment"].As<Areas>();
}

void AreaManager::Initialise() {
    fightArea->Initialise();
    // A pinned era is loaded here once, since SetupArea and SwitchArea return at once while it is
    // set.
    overrideEnvironment ? SetupOverrideArea() : SetupArea(PanelID::Splash, true);
}

void AreaManager::SetupArea(PanelID panel, bool initialSetup, bool returningToMenu) {
    if (overrideEnvironment) return;
    // Kept before ChooseEnvironment overwrites it, as the comparison below decides whether a blur
    // is needed.
    const Areas previous = currentArea;
    ChooseEnvironment();
    // Set before either path, because the transition's last event reads it later.
    postTransPanel = panel;

    // New scenery within the same era is swapped without a blur. So is a level reached through the
    // warp, where the cutscene has already covered the change.
    if (currentArea == previous || initialSetup || usingOverride) {
        RefreshArea();
        EnablePostTransitionPanel();
    } else {
        (returningToMenu ? blurAnimator : blurAnimatorFightArea)->SetTrigger("Transition");
    }
}

void AreaManager::ChooseEnvironment() {
    const Level& level = CampaignLevel();
    const int container = MasterManager::LevelManager().CurrentCampaignLevelContainerIndex();
    // The flag is set on arrival from the warp and lasts only while the current level has scenery
    // of its own, so the next ordinary level clears it.
    usingOverride = usingOverride && level.overrideLevelPrefab;
    // Stays in force for the first two cases below: they count as Prehistoric for the ambience,
    // whatever area their own entry names.
    currentArea = Areas::Prehistoric;

    if (usingOverride) {
        currentLevelPrefabInfo = *level.overrideLevelPrefab;
    } else if (HasIndex(ftueEnvironments, container)) {
        currentLevelPrefabInfo = ftueEnvironments[container];
    } else {
        currentArea = GetAreaForLevelIndex(level.levelIndex);
        currentLevelPrefabInfo = GetEnvironmentAreaContainer(currentArea).GetLevel(level.levelIndex);
    }
}

void AreaManager::RefreshArea() {
    // An empty shownArea differs from every era, so the first refresh counts as a change and
    // starts the ambience.
    const bool eraChanges = shownArea != currentArea;
    // Has to come before shownArea is updated, because CurrentEnvironmentArea looks the era up by
    // it.
    if (eraChanges && shownArea) Audio::Stop(CurrentEnvironmentArea()->ambienceName);
    shownArea = currentArea;

    LoadFightArea(fightAreaFolder, currentLevelPrefabInfo.levelName);
    menuEnvironment.Load(menuAreaFolder, currentLevelPrefabInfo.menuName);
    // After the load, since the era takes its diorama from the menu scenery now standing.
    environmentAreaContainers.at(ToInt(currentArea)).Init(menuEnvironment.Loaded());
    TogglePostProcessLayers(fightEnvironment.HasPostProcessing() || menuEnvironment.HasPostProcessing());

    // With another view on show the diorama is left alone; SwitchArea activates it on the way back
    // to the menu.
    if (currentMenuArea == MenuAreas::Menu) ActivateDiorama();
    if (eraChanges) Audio::Play(CurrentEnvironmentArea()->ambienceName);
}

void AreaManager::LoadFightArea(std::string_view folder, const std::string& name) {
    fightEnvironment.Load(folder, name);
    // New scenery knows nothing of the grids, so the last reach is applied to it again.
    if (gridReach) FitBattlefield(*gridReach);
}

void AreaManager::FitBattlefield(Vec2 reach) {
    // Remembered even with no scenery loaded, so that LoadFightArea can apply it later.
    gridReach = reach;
    if (fightEnvironment.Loaded()) fightEnvironment.Loaded()->FitAround(reach);
}

void AreaManager::SetupOverrideArea() {
    if (!overrideEnvironment) return;
    currentArea = *overrideEnvironment;
    currentLevelPrefabInfo = GetEnvironmentAreaContainer(currentArea).GetLevel(0);
    RefreshArea();
}

void AreaManager::EnablePostTransitionPanel() const { PanelManager::EnablePanel(postTransPanel); }

void AreaManager::SwitchArea(MenuAreas from, MenuAreas to) {
    if (overrideEnvironment) return;
    // Off first, then on: if both are the same view, it ends up on.
    for (const auto& [view, on] : {std::pair(from, false), std::pair(to, true)}) {
        GetCamera(view).SetEnabled(on);
        areas.at(ToInt(view))->SetActive(on);
    }
    currentMenuArea = to;
    if (to == MenuAreas::Menu) ActivateDiorama();
}

void AreaManager::ActivateDiorama() const {
    // The era may have no diorama, as when its menu scenery is missing.
    if (shownArea && CurrentEnvironmentArea()->diorama) CurrentEnvironmentArea()->diorama->Activate();
}

void AreaManager::GoToBattlefield() {
    if (ShouldShowWarp()) {
        const auto arrive = [this] {
            // Makes ShouldShowWarp false, so the second call goes on to the battlefield instead of
            // starting the warp again.
            SetUsingOverride();
            GoToBattlefield();
        };
        return PlayWarpCutscene(arrive, GetCurrentArea(), CampaignLevel().overrideLevelPrefab->area);
    }

    // Before SetupArea, so that the blur on the battlefield's camera is seen and RefreshArea does
    // not wake the menu's diorama.
    SwitchArea(currentMenuArea, MenuAreas::GameArea);
    SetupArea(PanelID::BattlefieldSetUp);
    MasterManager::InputManager().ChangeState(InputStates::BattlefieldSetUp);
    fightArea->SetUpFightArea();

    Audio::Stop("MUSIC_MainMenu");
    if (CampaignLevel().hasBoss) Audio::Play("SFX_BossSplash");
    Audio::Play(CampaignLevel().hasBoss ? "MUSIC_SortieBoss" : "MUSIC_Sortie");
}

void AreaManager::SwitchToChallengeArea(const std::string& environmentName) {
    menuEnvironment.SetActive(false);
    if (shownArea) Audio::Stop(CurrentEnvironmentArea()->ambienceName);
    // shownArea and currentLevelPrefabInfo keep their campaign values, so a later RefreshArea
    // brings the campaign's battlefield back.
    LoadFightArea(challengeAreaFolder, environmentName);
}

void AreaManager::ReturnFromChallengeArea() { menuEnvironment.SetActive(true); }

bool AreaManager::ShouldShowWarp() const { return !usingOverride && CampaignLevel().overrideLevelPrefab; }

void AreaManager::PlayWarpCutscene(Action callback, Areas from, Areas to) {
    vortexController->SetAreas(from, to);
    SwitchArea(currentMenuArea, MenuAreas::Cutscene_Vortex);
    vortexController->Init(std::move(callback));
}

Areas AreaManager::GetCurrentArea() const { return GetAreaForLevelIndex(CampaignLevel().levelIndex); }

Areas AreaManager::GetAreaForLevelIndex(int levelIndex) const {
    // The end level is exclusive and the first match wins. With ends of 60 and 120, level 59 falls
    // in the first era and level 60 in the second. Past the last end the answer is Prehistoric.
    for (const LevelProgressionStage& stage : areaProgression) {
        if (stage.levelToEndOn > levelIndex) return stage.AreaType;
    }
    return Areas::Prehistoric;
}

const EnvironmentAreaContainer& AreaManager::GetEnvironmentAreaContainer(Areas area) const {
    return environmentAreaContainers.at(ToInt(area));
}

const EnvironmentAreaContainer& AreaManager::GetLevelEnvironment(int containerIndex) const {
    return GetEnvironmentAreaContainer(HasIndex(ftueEnvironments, containerIndex)
                                           ? ftueEnvironments[containerIndex].area
                                           : GetAreaForLevelIndex(containerIndex * levelsPerContainer));
}

const EnvironmentAreaContainer* AreaManager::CurrentEnvironmentArea() const {
    return shownArea ? &GetEnvironmentAreaContainer(*shownArea) : nullptr;
}

const LevelPrefabInfo& AreaManager::FindLevelPrefabInfo(const Level& level) const {
    const int container = level.levelIndex / levelsPerContainer;
    if (HasIndex(ftueEnvironments, container)) return ftueEnvironments[container];
    // Past the first stages this cycles through one battlefield per era, without regard to
    // areaProgression. With four first stages, level 115 is in container 11, and (11 - 4) % 6 = 1
    // gives the Desert entry.
    return repeatableEnvironments.at((container - Count(ftueEnvironments)) % Count(repeatableEnvironments));
}

void AreaManager::TogglePostProcessLayers(bool active) {
    // Stores the new state and compares the old one, so the layers are touched only on a change.
    if (std::exchange(postProcessingActive, active) == active) return;
    for (const auto& layer : postProcessLayers) layer->SetEnabled(active);
}

void AreaManager::UpdateGroundTextureOffset(Vec2 gridSize) {
    if (!shownArea || !fightEnvironment.Loaded()) return;
    // Each axis is judged by itself: a 6 by 7 grid passes true for x and false for y.
    fightEnvironment.Loaded()->SetGroundMatEven(std::fmod(gridSize.x, 2.0f) == 0.0f,
                                                std::fmod(gridSize.y, 2.0f) == 0.0f);
}
