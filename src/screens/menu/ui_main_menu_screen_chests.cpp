/*
 * Opens the menu's chests and leads the player through the first one. OpenChest answers the tap: a
 * ready chest goes straight to GetChestRewards, while one that is still timing raises a popup with
 * two ways to shorten the wait, an advert or gems. Those routes lead to GetChestRewards as well,
 * which checks CanOpenNow for itself because time may have passed since the tap. The guidance is
 * started by the menu's entry and finished by the opening of a ready chest.
 */
#include "army/army_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/inventory_manager.h"
#include "army/levels/level_manager.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/rewards/screens/chest_popup_timer_handler.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "screens/bars/ui_currency_panel.h"
#include "screens/menu/menu_chest.h"
#include "screens/menu/ui_main_menu_screen.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/global_icons.h"
#include "ui/guidance/ftue_manager.h"
#include "ui/localisation/loc_manager.h"
#include "ui/panels/panel_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr std::string_view seenChestGuidanceKey = "Has_Seen_Chest_FTUE";

int LevelIndex() { return MasterManager::LevelManager().CurrentCampaignLevelIndex(); }

// The menu's buttons still take taps while it closes, and an advert may end at any time.
bool CanOpenNow(ChestTypes type) {
    return PanelManager::IsPanelEnabled(PanelID::MainMenu) &&
           MasterManager::InventoryManager().HasEnoughChests(1, type);
}

void ReportGuidance(const char* point) {
    AnalyticsManager::SendAnalyticsEvent("ftueProgress", {{"ftueStep", "chestOpen"}, {"ftueStepPoint", point}});
}

void ReportOpening(ChestTypes type, ChestOpenType openType, int unitID) {
    // GetChestRewards calls this after the chest is opened, so the amounts sent are those the
    // player holds at that point.
    const InventoryManager& wallet = MasterManager::InventoryManager();
    AnalyticsManager::SendDesignEvent(fmt::format("chest_opened:Level_{}:{}:{}:{}", LevelIndex(), type,
                                                  wallet.GetAmountOfCurrency(Currency::Coins),
                                                  wallet.GetAmountOfCurrency(Currency::Gems)));

    const LocIDs name = MasterManager::AnimalsContainer().GetAnimalName(unitID);
    // English whatever language the player uses, so that a unit goes by one name in the figures. A
    // unit without a name is sent as an empty string.
    const std::string english = name == LocIDs::None ? "" : LocManager::Instance()->Get(name, LocLanguages::English);
    AnalyticsManager::SendAnalyticsEvent("chestOpened", TransactionItems().Units(english),
                                         {{"chestType", EnumName(type)}, {"chestOpenType", EnumName(openType)}});
}

void SkipForGems(ChestTypes type, int cost) {
    InventoryManager& wallet = MasterManager::InventoryManager();
    // Both checks come before any gems are taken. GetChestRewards returns quietly when CanOpenNow
    // fails, so without the same test here a player could pay for a chest that does not open.
    if (!CanOpenNow(type) || !wallet.HasEnoughCurrency(cost, Currency::Gems, true)) return;
    const bool isBasic = type == ChestTypes::BasicChest;
    wallet.RemoveFromCurrencies(cost, Currency::Gems,
                                isBasic ? CurrencyPlacement::chestBasic : CurrencyPlacement::chestEpic);
    UI_MainMenuScreen::GetChestRewards(type, ChestOpenType::PremiumCurrency);
}

}  // namespace

bool UI_MainMenuScreen::SeenChestFTUE() { return ExtendedPlayerPrefs::GetInt(seenChestGuidanceKey) == 1; }

// The guidance lets the player do nothing but open a basic chest, so it waits until they have one.
bool UI_MainMenuScreen::ChestGuidanceIsDue() {
    // At or past the level, not just on it, so a player who had no basic chest at that point is
    // still taught later.
    return !SeenChestFTUE() && LevelIndex() >= FTUEManager::chestFTUELevelIndex &&
           MasterManager::RewardsManager().NumberOfBasicChests() > 0;
}

void UI_MainMenuScreen::StartChestGuidance() const {
    // The navigation bar and the store buttons are other ways off the menu, so both are shut for
    // as long as the guidance lasts.
    PanelManager::DisablePanel(PanelID::Nav);
    ftuePanel->SetActive(true);
    ReportGuidance("STARTED");
    ftueAnimator->Play("On");
    MasterManager::UIManager().currencyPanel->SetStoreButtonsActive(false);
}

void UI_MainMenuScreen::FinishChestGuidance() const {
    ftuePanel->SetActive(false);
    ReportGuidance("FINISHED");
    AnalyticsManager::LogSocialAppEvent("fb_mobile_tutorial_completion", 0.0f,
                                        {{"fb_level", LevelIndex()}, {"fb_success", 1}});
    // From here on ChestGuidanceIsDue is false, and later entries go to the prompts instead.
    ExtendedPlayerPrefs::SetInt(seenChestGuidanceKey, 1);
    MasterManager::UIManager().currencyPanel->SetStoreButtonsActive(true);
}

void UI_MainMenuScreen::UpdateChestUI() const {
    for (const Ref<MenuChest>& chest : chests) chest->Refresh();
}

bool UI_MainMenuScreen::OpenChest(ChestTypes type) {
    const MenuChest& chest = *chests.at(ToInt(type));
    // IsEmpty goes by the face last shown and CanOpenNow by the inventory itself. Both must agree
    // that there is a chest.
    if (chest.IsEmpty() || !CanOpenNow(type)) return false;
    if (chest.IsTiming()) {
        OfferChestSkip(type);
    } else {
        // Comes before the rewards, which leave the menu. The guidance reaches this branch because
        // WhenEnabled skips the basic chest's timer before starting it.
        if (ftuePanel->IsActive()) FinishChestGuidance();
        GetChestRewards(type, ChestOpenType::Ready);
    }
    return true;
}

void UI_MainMenuScreen::OfferChestSkip(ChestTypes type) {
    const bool isBasic = type == ChestTypes::BasicChest;
    const LocIDs name = isBasic ? LocIDs::Basic_Chest : LocIDs::Epic_Chest;
    // Worked out once and captured, so the gems charged are the number printed on the button,
    // however long the popup stays open.
    const int cost = MasterManager::RewardsManager().GetSkipCost(type);
    // Holds a Ref and not a bare this, since the inner callback runs long after this method has
    // returned, when the advert is over.
    const auto watchAdvert = [menu = Ref(this), type, isBasic] {
        AdManager::ShowRewarded(isBasic ? "basic_chest_skip" : "epic_chest_skip",
                                [menu, type] { menu->OnChestAdWatched(type); });
    };
    // Texts, callbacks and substitutes go together by position: the advert first, then the gems,
    // whose cost fills in the replacement text.
    PopupManager::ShowOrEnqueuePopup({
        .popupID = PopupIDs::ChestOpen,
        .titleLocID = name,
        .bodyLocID = name,
        .popupImage = Global::globalIcons().chestIcons.at(ToInt(type)),
        .buttonTexts = {isBasic ? LocIDs::Open_Now : LocIDs::Fillable_Hours, LocIDs::Generic_Replacement},
        .buttonCallbacks = {watchAdvert, [type, cost] { SkipForGems(type, cost); }},
        .buttonSubStrings = {{""}, {std::to_string(cost)}},
    });
}

void UI_MainMenuScreen::OnChestAdWatched(ChestTypes type) {
    RewardsManager& rewards = MasterManager::RewardsManager();
    rewards.SubtractTimeFromChest(type);
    AnalyticsManager::SendAnalyticsEvent("chestAdSkip");
    // One advert may not cover the whole wait. If time is left, the popup stays up with its timer
    // brought up to date. If not, it is closed before the rewards take the player off the menu.
    if (rewards.GetTimeRemaining(type) <= 0) {
        PopupManager::CloseActivePopup();
        return GetChestRewards(type, ChestOpenType::AdSkip);
    }
    ChestPopupTimerHandler::Instance()->UpdateTimer();
    // MenuChest counts down a copy of its own, so the menu has to be entered afresh for the
    // shorter wait to show.
    if (PanelManager::IsPanelEnabled(PanelID::MainMenu)) WhenEnabled();
}

void UI_MainMenuScreen::GetChestRewards(ChestTypes type, ChestOpenType openType) {
    if (!CanOpenNow(type)) return;
    // Opening comes first, because it yields the unit's ID that both the report and the army need.
    const int id = MasterManager::RewardsManager().OpenChest(type, true);
    ReportOpening(type, openType, id);
    MasterManager::ArmyManager().AddToArmy(id, 1, true, true, true);
    // Once the menu is no longer enabled CanOpenNow fails, so a second tap or a late advert opens
    // nothing more.
    PanelManager::SwitchToScreen(PanelID::MainMenu, PanelID::Unlock);
}
