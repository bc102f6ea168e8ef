// The first three levels each teach one thing: to fight, to buy and to merge.

#include "army/catalogue/animals_container.h"
#include "army/inventory_manager.h"
#include "army/levels/level_manager.h"
#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "screens/collection/ui_new_animal_unlock.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "services/analytics/analytics_manager.h"
#include "ui/guidance/ftue_manager.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr const char* buyingStep = "buyingCard";
constexpr const char* mergingStep = "mergingAnimals";

// Both lessons send the same event; only the step name tells them apart, so the two constants
// above must stay distinct.
void ReportProgress(const char* step, const char* point) {
    AnalyticsManager::SendAnalyticsEvent("ftueProgress", {{"ftueStep", step}, {"ftueStepPoint", point}});
}

}  // namespace

// Only a stored 1 counts as seen. Both dismiss methods save their flag first and then call this,
// so the cached flags follow the saved ones.
void UI_BattlefieldSetUp::UpdateFTUEProperties() {
    seenBuyingFTUE = ExtendedPlayerPrefs::GetInt(seenBuyingKey) == 1;
    seenMergingFTUE = ExtendedPlayerPrefs::GetInt(seenMergingKey) == 1;
}

bool UI_BattlefieldSetUp::FtueActive() const { return ftue->IsActive(); }

void UI_BattlefieldSetUp::ShowGuidance() {
    if (!seenMergingFTUE) {
        // There is no menu yet to announce a new kind. Its panel starts the merging lesson when it closes.
        if (const int unlocked = MasterManager::RewardsManager().ShowAnimalUnlock(); unlocked >= 0) {
            PanelManager::EnablePanel(PanelID::NewAnimalUnlock);
            MasterManager::UIManager().newAnimalUnlock->Initialise(
                *MasterManager::AnimalsContainer().GetAnimalUnit(unlocked));
        } else if (!PanelManager::IsPanelEnabledCheckAll(PanelID::NewAnimalUnlock)) {
            // Reached only when no unlock is waiting and its panel is not open, so the lesson
            // cannot start underneath that panel.
            CheckIfShouldPlayMergeFTUE();
        }
    }
    // Set on each call rather than only switched on, so the hand also disappears once the player
    // is past the first level.
    ftueHand->SetActive(MasterManager::LevelManager().CurrentCampaignLevelIndex() == FTUEManager::firstFTUELevelIndex);
    if (!seenBuyingFTUE && currentLevel->levelIndex == FTUEManager::purchaseFTUELevelIndex) StartBuyingFTUE();
}

void UI_BattlefieldSetUp::StartBuyingFTUE() const {
    ftue->SetActive(true);
    ftueAnim->Play("ANM_FTUE_On1");
    cardButton->SetActive(true);
    ReportProgress(buyingStep, "STARTED");

    InventoryManager& wallet = MasterManager::InventoryManager();
    const int price = MasterManager::RewardsManager().CurrentCostForCard();
    // Makes sure the lesson can be finished. The whole price is added, not the shortfall: with 30
    // coins and a price of 100 the player ends up with 130.
    if (wallet.GetAmountOfCurrency(Currency::Coins) < price) wallet.AddToCurrencies(price, Currency::Coins);
}

void UI_BattlefieldSetUp::DismissFTUE() {
    // The lesson's node stays active while "Off" plays, so the seen flag is what stops a second
    // call from reporting FINISHED twice.
    if (!FtueActive() || seenBuyingFTUE) return;
    ftueAnim->Play("Off");
    ExtendedPlayerPrefs::SetInt(seenBuyingKey, 1);
    ReportProgress(buyingStep, "FINISHED");
    UpdateFTUEProperties();
}

void UI_BattlefieldSetUp::CheckIfShouldPlayMergeFTUE() const {
    // A missing level counts as the wrong level, so this may be called before one is set.
    if (seenMergingFTUE || !currentLevel || currentLevel->levelIndex != FTUEManager::mergeFTUELevelIndex) return;
    PanelManager::EnablePanel(PanelID::MergeFtue);
    barracksButton->SetActive(true);
    ReportProgress(mergingStep, "STARTED");
}

void UI_BattlefieldSetUp::DismissMergeFTUE() {
    // Leaves the panel open; UI_FTUEMerge::DismissFTUE closes it after this call.
    if (seenMergingFTUE) return;
    ExtendedPlayerPrefs::SetInt(seenMergingKey, 1);
    ReportProgress(mergingStep, "FINISHED");
    UpdateFTUEProperties();
}
