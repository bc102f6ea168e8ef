/*
 * Fills the manager's references by asking PanelManager for a panel and taking the screen
 * component from that panel's node. Initialise runs these lookups in a row, and the first that
 * fails throws, so the fields after it keep what they held before. Nothing is created here: the
 * panels and their screens must already exist.
 */
#include "ui/ui_manager.h"

#include "economy/missions/screens/ui_mission_notifier.h"
#include "economy/missions/screens/ui_missions_screen.h"
#include "economy/rewards/screens/ui_new_card.h"
#include "economy/rewards/screens/ui_reward_screen.h"
#include "economy/store/screens/ui_store_screen.h"
#include "engine/scene/node.h"
#include "screens/bars/ui_currency_panel.h"
#include "screens/bars/ui_nav.h"
#include "screens/battle/ui_hud.h"
#include "screens/battle/ui_year_counter.h"
#include "screens/collection/ui_animal_info_panel.h"
#include "screens/collection/ui_collection_screen.h"
#include "screens/collection/ui_new_animal_unlock.h"
#include "screens/collection/ui_toy_preview.h"
#include "screens/menu/ui_main_menu_screen.h"
#include "screens/menu/ui_stage_select.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "ui/panels/panel.h"
#include "ui/panels/panel_manager.h"

namespace {

// The type of the field decides which component is looked up, so a call names only the field and
// its panel.
template <class Screen>
void Find(Ref<Screen>& screen, PanelID id) {
    const Ref<Panel> panel = PanelManager::GetPanel(id);
    // A missing panel and a panel without the screen both end as null here, so one check covers
    // both.
    screen = panel ? panel->GetNode().Get<Screen>() : nullptr;
    if (!screen) throw std::logic_error(fmt::format("The game scene has no screen on the panel '{}'", id));
}

}  // namespace

void UIManager::Initialise() {
    Find(currencyPanel, PanelID::Currency);
    Find(animalInfoPanel, PanelID::CollectionDetails);
    // Field and panel names differ in places, as here and for missionNotifier, so go by the pairs
    // in this list.
    Find(rewardMoment, PanelID::Unlock);
    Find(mainMenuScreen, PanelID::MainMenu);
    Find(uiHud, PanelID::HUD);
    Find(battleFieldSetup, PanelID::BattlefieldSetUp);
    Find(collectionScreen, PanelID::Collection);
    Find(missionsScreen, PanelID::Missions);
    Find(missionNotifier, PanelID::DailyQuestProgress);
    Find(newAnimalUnlock, PanelID::NewAnimalUnlock);
    Find(newCard, PanelID::NewCard);
    Find(nav, PanelID::Nav);
    Find(stageSelect, PanelID::StageSelect);
    Find(storeScreen, PanelID::Store);
    Find(toyPreview, PanelID::ToyPreview);
    Find(yearCounter, PanelID::YearCounter);
}
