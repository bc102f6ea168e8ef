#include "core/game_scene_ahead.h"

#include <set>

#include "army/army_manager.h"
#include "army/levels/level_manager.h"
#include "battle/effects/effect.h"
#include "battle/effects/fx_types.h"
#include "battle/units/unit_kind.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "core/save/saved_slots.h"
#include "economy/missions/screens/ui_missions_screen.h"
#include "economy/store/screens/ui_fpp_bundle_popup.h"
#include "economy/store/screens/ui_store_screen.h"
#include "economy/wheel/screens/ui_spin_wheel.h"
#include "engine/animation/animator_definition.h"
#include "engine/base/assets.h"
#include "engine/base/lists.h"
#include "engine/base/named_enum.h"
#include "engine/base/strings.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/model/mesh_preparer.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/world.h"
#include "screens/collection/ui_collection_screen.h"
#include "screens/menu/ui_main_menu_screen.h"
#include "screens/menu/ui_stage_select.h"
#include "ui/panels/panel.h"
#include "ui/panels/panel_manager.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"
#include "ui/ui_manager.h"

namespace {

using Detail = Model::Detail;
using Jobs = std::vector<MeshPreparer::Job>;

// The models that stand in the game scene from its start.
constexpr std::string_view unitFolder = "models/units";
constexpr std::array sharedFolders{"models/props", "models/shots", "models/field", "models/menu"};
// Only one of each is shown, but which is known only once the managers have started. The title shows a diorama at
// once, so all of these are built ahead and held until then, some four megabytes; the battlefields are only read, and
// the one chosen is built before the set-up shows it.
constexpr std::string_view dioramaFolder = "models/dioramas";
constexpr std::array sceneryFolders{"models/fields", "models/environments"};
constexpr std::array animationFolders{"animations", "models"};
// Files read on the main thread in each frame of the splash: a few milliseconds at most, and over long before the
// splash is, so that the game scene takes over in the same frame as without them.
constexpr int filesPerFrame = 3;

// "models/units/caveman.model" as Model::Load names it.
std::string NameOf(const std::string& path) {
    constexpr std::string_view folder = "models/", suffix = ".model";
    return path.substr(folder.size(), path.size() - folder.size() - suffix.size());
}

int LastStage() { return Global::GetMeshUpgradeLevel(Global::maxRank); }

// The kinds and looks of the saved formation, read without the save manager, which has not started yet and would
// repair what it reads. Only the order of the work depends on it.
std::set<std::pair<std::string, int>> SavedFormationLooks() {
    std::set<std::pair<std::string, int>> looks;
    const std::string formation =
        ExtendedPlayerPrefs::FindString(EnumName(SavedStrings::CurrentFormation)).value_or("");
    for (const std::string& record : Split(formation, '-')) {
        const std::vector<std::string> fields = Split(record, ':');
        if (fields.size() < 3) continue;
        const auto id = ParseInt(fields[0]);
        const auto rank = ParseInt(fields[2]);
        if (!id || !rank) continue;
        try {
            if (const UnitKind* kind = UnitKind::Find(*id))
                looks.emplace(kind->model, Global::GetMeshUpgradeLevel(Clamp(*rank, 1, Global::maxRank)));
        } catch (const std::exception&) {
            // The catalogue reports a broken kind when the game scene reads it.
        }
    }
    return looks;
}

void AddLook(Jobs& jobs, std::set<std::pair<std::string, int>>& asked, const std::string& model, int stage,
             std::vector<Detail> details) {
    if (asked.emplace(model, stage).second)
        jobs.push_back({.model = model, .stage = stage, .details = std::move(details)});
}

void PrepareModelsForStartUp() {
    Jobs jobs;
    std::set<std::pair<std::string, int>> asked;
    const auto addFolder = [&](std::string_view folder, int stages) {
        for (const std::string& path : Assets::List(folder, ".model")) {
            for (int stage = 1; stage <= stages; ++stage) AddLook(jobs, asked, NameOf(path), stage, {Detail::Crowd});
        }
    };
    // In the order of need: the bodies of the first frame, the title's props and diorama, then the rest.
    for (const auto& [model, stage] : SavedFormationLooks()) AddLook(jobs, asked, model, stage, {Detail::Crowd});
    for (const char* folder : sharedFolders) addFolder(folder, 1);
    addFolder(dioramaFolder, 1);
    for (const char* folder : sceneryFolders) {
        for (const std::string& path : Assets::List(folder, ".model")) AddLook(jobs, asked, NameOf(path), 1, {});
    }
    addFolder(unitFolder, LastStage());

    MeshPreparer& preparer = World::Get<MeshPreparer>();
    preparer.Hold();
    preparer.Prepare(std::move(jobs));
}

void PrepareForFirstScreens() {
    Jobs jobs;
    std::set<std::pair<std::string, int>> asked;
    const auto addUnit = [&](int id, int rank, std::vector<Detail> details) {
        const UnitKind* kind = UnitKind::Find(id);
        if (kind)
            AddLook(jobs, asked, kind->model, Global::GetMeshUpgradeLevel(Clamp(rank, 1, Global::maxRank)), details);
    };
    // The set-up's camera comes close enough for the finer figure.
    for (const UnitLoccationContainer& unit : MasterManager::ArmyManager().CurrentFormation())
        addUnit(unit.unitID, unit.unitRank, {Detail::Near});
    if (const LevelPtr& level = MasterManager::LevelManager().GetCurrentCampaignLevel()) {
        for (const UnitLoccationContainer& unit : level->levelUnits)
            addUnit(unit.unitID, unit.isBoss ? Global::bossRank : unit.unitRank, {Detail::Near});
    }

    // Cards and tiles show the army's own units close up.
    asked.clear();
    for (const auto& [id, units] : MasterManager::ArmyManager().Army()) {
        for (const UnitContainer& unit : units) addUnit(id, unit.unitRank, {Detail::CloseUp});
    }

    // The scenery that the first frame chose, and whatever else the scene now holds.
    std::set<const Model*> held;
    for (const Ref<ModelRenderer>& renderer :
         World::Current().Root().FindAllBelow<ModelRenderer>(Search::IncludeHidden)) {
        const ModelPtr& model = renderer->GetModel();
        if (model && held.insert(model.get()).second) jobs.push_back({.read = model, .details = {Detail::Crowd}});
    }

    MeshPreparer& preparer = World::Get<MeshPreparer>();
    preparer.Prepare(std::move(jobs));
    preparer.Release();
}

}  // namespace

Routine ReadAheadForGameScene() {
    PrepareModelsForStartUp();

    std::vector<std::function<void()>> reads;
    for (int id = 0; id < EnumCount<Animals>(); ++id) reads.emplace_back([id] { UnitKind::Find(id); });
    for (const char* folder : animationFolders) {
        for (const std::string& path : Assets::List(folder, ".anim"))
            reads.emplace_back([path] { AnimatorDefinition::Load(path); });
    }
    reads.emplace_back([] { ParticleEffect::Names(); });
    for (const FXTypes effect : EnumValues<FXTypes>())
        reads.emplace_back([effect] { Effect::Exists(EnumName(effect)); });
    for (int i = 0; i < Count(reads); ++i) {
        if (i > 0 && i % filesPerFrame == 0) co_await NextFrame();
        try {
            reads[i]();
        } catch (const std::exception&) {
            // Read again where it is needed, and reported there.
        }
    }
}

void PrepareModelsForFirstScreens() {
    // A frame later, so that the scene's first frame, long enough as it is, does not also search the scene.
    World::Current().Post([] {
        if (MasterManager::Initialized()) PrepareForFirstScreens();
    });
}

void BuildScreensAhead() {
    const UIManager& screens = MasterManager::UIManager();
    screens.mainMenuScreen->BuildBundleButtonAhead();
    screens.stageSelect->BuildAhead();
    screens.storeScreen->BuildAhead();
    screens.collectionScreen->BuildAhead();
    screens.missionsScreen->BuildAhead();
    if (const Ref<Panel> wheel = PanelManager::GetPanel(PanelID::SpinWheel)) {
        if (const Ref<UI_SpinWheel> screen = wheel->GetNode().Get<UI_SpinWheel>()) screen->RefreshDisplay();
    }
    if (const Ref<Popup> offer = PopupManager::GetPopup(PopupIDs::FppBundle)) {
        if (const Ref<UI_FppBundlePopup> screen = offer->GetNode().Get<UI_FppBundlePopup>()) screen->BuildAhead();
    }
}
