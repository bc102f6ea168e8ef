/*
 * Shows the level about to be fought and carries out the orders to start it, to leave for the menu
 * or to go back. WhenEnabled fills the screen; it runs on the first frame, through the panel's
 * pre-enable subscription, and from OnLateFrame whenever the field's level differs from
 * currentLevel. The three orders pass through TakesOrders first, which also guarantees them a
 * level to read.
 */
#include "screens/setup/ui_battlefield_set_up.h"

#include "army/areas/area_manager.h"
#include "army/inventory_manager.h"
#include "army/levels/challenges_container.h"
#include "army/levels/level_manager.h"
#include "battle/battle_manager.h"
#include "battle/field/fight_area.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/save_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/widgets/label.h"
#include "services/adverts/ad_manager.h"
#include "services/remote/remote_settings_manager.h"
#include "ui/guidance/ftue_manager.h"
#include "ui/input/input_manager.h"
#include "ui/localisation/loc_ids.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/panels/panel_manager.h"

namespace {

constexpr PanelID ownPanel = PanelID::BattlefieldSetUp;

// Null means a campaign level, and the callers use the result as that test.
Ref<ChallengeInfo> ChallengeOf(const Level& level) {
    if (level.challengeLevel == ChallengeLevel::None) return nullptr;
    return MasterManager::ChallengesContainer().GetChallengeInfo(level.challengeLevel);
}

// Each reason against a banner is logged; true when there is none.
bool BannerIsAllowed() {
    // This skips every check below, the remote switch included.
    if (AdManager::IgnoreAdStops()) return true;
    if (!RemoteSettingsManager::GetBool("BannerAdsOn")) {
        Log::Info("Banner Ads not showing due to being turned off by remote settings");
        return false;
    }
    // From here on a refusal does not return at once, so a purchase and a low level are both
    // logged if both apply.
    bool allowed = true;
    if (RemoteSettingsManager::GetBool("BannerAdsDisableOnPurchase") && Global::HasPurchasedAnything()) {
        Log::Info("Banner Ads not showing due to purchase");
        allowed = false;
    }
    // With an unlock value of 10, index 9 is refused and index 10 passes.
    if (MasterManager::LevelManager().CurrentCampaignLevelIndex() <
        RemoteSettingsManager::GetInt("BannerAdsLevelUnlock")) {
        Log::Info("Banner Ads not showing due to campaign level being not high enough");
        allowed = false;
    }
    return allowed;
}

}  // namespace

void UI_BattlefieldSetUp::OnFirstFrame() {
    PanelManager::SubscribePreEnable(ownPanel, this, [this] { WhenEnabled(); });
    PanelManager::SubscribeOnDisable(ownPanel, this, [this] { WhenDisabled(); });
    // The panel may already be on show when the subscriptions are made, so the first filling is
    // done directly.
    WhenEnabled();
}

// With no other screen to wait for, as after a warp, this one opens before its level has been laid out.
void UI_BattlefieldSetUp::OnLateFrame() {
    if (currentLevel != FightArea::Instance()->CurrentLevel()) WhenEnabled();
}

void UI_BattlefieldSetUp::WhenEnabled() {
    currentLevel = FightArea::Instance()->CurrentLevel();
    // The screen stays unfilled without a level, and OnLateFrame calls again as soon as the field
    // has one.
    if (!currentLevel) return;

    ShowLevel();
    UpdateStableSize();
    backButton->SetActive(seenMergingFTUE);
    barracksButton->SetActive(seenMergingFTUE);
    barracksNotifier->SetActive(MasterManager::SaveManager().GetInt(SavedInts::BarracksNotification) > 0);
    UpdateLuckyBoostProgress();
    ShowGuidance();
    UpdateCardButton();

    Event<>& walletChanged = MasterManager::InventoryManager().onUpdateCurrencies;
    // WhenEnabled can run several times with no WhenDisabled between, and without this each run
    // would add another subscription.
    walletChanged.Unsubscribe(this);
    walletChanged.Subscribe(this, [this] { UpdateCardButton(); });
}

void UI_BattlefieldSetUp::WhenDisabled() { MasterManager::InventoryManager().onUpdateCurrencies.Unsubscribe(this); }

void UI_BattlefieldSetUp::ShowLevel() const {
    // The cutscene heading wins over a challenge title, and that over the number. The index counts
    // from zero, so levelIndex 4 reads as level 5.
    if (MasterManager::FTUEManager().IsInFTUECutscene()) {
        levelText->SetNewLocID(LocIDs::Play);
    } else if (const Ref<ChallengeInfo> challenge = ChallengeOf(*currentLevel)) {
        levelText->SetNewLocID(challenge->challengeTitle);
    } else {
        levelText->SetNewLocID(LocIDs::Level_And_Number, {std::to_string(currentLevel->levelIndex + 1)});
    }

    bossUI->SetActive(currentLevel->hasBoss);
    if (currentLevel->hasBoss) {
        bossName->SetNewLocID(currentLevel->bossName);
        bossTitleAnimator->Play("Enter");
    }
    UpdateUnitNumbers();
}

void UI_BattlefieldSetUp::UpdateUnitNumbers() const {
    // Reads the state of bossUI, so ShowLevel has to set that before it calls this. The counts are
    // written even while they are hidden.
    unitsUI->SetActive(!bossUI->IsActive());
    playerCount->SetNumber(MasterManager::BattleManager().PlayerArmySize());
    enemyCount->SetNumber(MasterManager::BattleManager().EnemyArmySize());
}

void UI_BattlefieldSetUp::ShowHideAnimalPanel() const { animalsPanel->SetActive(!animalsPanel->IsActive()); }

// The buttons can still be reached while the screen leaves.
bool UI_BattlefieldSetUp::TakesOrders() const {
    return currentLevel && PanelManager::IsPanelEnabled(ownPanel) && !MasterManager::InputManager().HasAnimal();
}

void UI_BattlefieldSetUp::StartBattle() {
    if (!TakesOrders()) return;
    // Checked before any energy is used, so a start refused for a full stable costs the player
    // nothing.
    if (StableIsFull()) return ShowExpandStablePopupFull();

    if (const Ref<ChallengeInfo> challenge = ChallengeOf(*currentLevel)) challenge->UseEnergy();
    RequestBanner();
    if (currentLevel->hasBoss) bossTitleAnimator->SetTrigger("Exit");
    MasterManager::BattleManager().StartBattle();
}

void UI_BattlefieldSetUp::RequestBanner() {
    if (!BannerIsAllowed()) return;
    Log::Info("Attempting to show banner ads");
    AdManager::ToggleBanner(true);
}

void UI_BattlefieldSetUp::ReturnToMenu() {
    if (!TakesOrders()) return;
    AreaManager& areas = MasterManager::AreaManager();
    // Asked before the armies are erased and the area is switched, since the answer is needed up
    // to the end of the return.
    const bool challenge = FightArea::Instance()->IsChallengeLevel();

    PanelManager::DisablePanel(ownPanel);
    if (challenge) areas.ReturnFromChallengeArea();
    MasterManager::BattleManager().EraseArmies();
    areas.SwitchArea(MenuAreas::GameArea, MenuAreas::Menu);
    // A challenge goes back to the Challenges panel, not the main menu, which is why its
    // navigation history is built from MainMenu afterwards.
    areas.SetupArea(challenge ? PanelID::Challenges : PanelID::MainMenu, false, true);
    MasterManager::InputManager().ChangeState(InputStates::MainMenu);
    if (challenge) PanelManager::CreateNavHistoryFromPanel(PanelID::MainMenu);
    Audio::Play("MUSIC_MainMenu");
}

void UI_BattlefieldSetUp::AndroidBackButton() {
    // The press is swallowed during guidance, until merging has been taught, and while the new
    // card is still closing.
    if (!TakesOrders() || FtueActive() || !seenMergingFTUE || PanelManager::IsPanelDisabling(PanelID::NewCard)) return;
    // If PostFTUELevelId were 3, campaign levels with index 0 to 2 would ignore the button;
    // challenges are exempt.
    if (!FightArea::Instance()->IsChallengeLevel() && currentLevel->levelIndex < Global::PostFTUELevelId) return;
    // With the stable closed the press leaves the screen. With it open, the press closes the
    // stable and the screen stays, so its panel is added to the history.
    if (!barracks->IsActive()) return ReturnToMenu();

    ShowHideBarracks();
    PanelManager::AddToNavigationHistory(ownPanel);
}
