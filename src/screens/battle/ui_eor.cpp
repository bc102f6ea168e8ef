/*
 * Runs the end-of-round screen: it fills in the prizes, offers to triple the coins for an advert,
 * and leaves for the menu or the next level. The amounts come from the inventory's tally for the
 * round, which tripling changes and EndRound settles. ReturnToMenu and LoadNextLevel first check
 * that the panel is open, then end the round before they set up what follows. ArriveAtMenu
 * finishes the way home, either at once or as the callback of the warp cutscene.
 */
#include "screens/battle/ui_eor.h"

#include "army/areas/area_manager.h"
#include "army/inventory_manager.h"
#include "army/levels/level_manager.h"
#include "battle/battle_manager.h"
#include "battle/field/fight_area.h"
#include "core/master_manager.h"
#include "core/util/memory.h"
#include "engine/audio/audio.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "screens/battle/leaving_battle.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "services/adverts/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/remote/ab_testing_manager.h"
#include "ui/input/input_manager.h"
#include "ui/panels/android_back_button.h"
#include "ui/panels/panel.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

namespace {

int Earned(Currency currency) { return MasterManager::InventoryManager().GetRewardsThisRound(currency); }

// Reports only what tripling adds, which is twice the round's coins: 150 earned gives a bonus of
// 300. The sum saturates, so a huge amount cannot overflow.
void ReportTripling(const Level& level) {
    const InventoryManager& wallet = MasterManager::InventoryManager();
    const std::string track = level.challengeLevel == ChallengeLevel::None ? "level" : EnumName(level.challengeLevel);
    // The index is used as stored, counting from zero: a campaign level the HUD calls 5 is
    // reported as "level4".
    const std::string levelName = fmt::format("{}{}", track, level.levelIndex);
    const int coins = Earned(Currency::Coins);
    const int bonus = SaturatingAdd(coins, coins);
    AnalyticsManager::SendDesignEvent(fmt::format("triple_coins:Level_{}:{}:{}:{}:{}", levelName,
                                                  wallet.GetAmountOfCurrency(Currency::Coins), coins,
                                                  wallet.GetAmountOfCurrency(Currency::Gems), Earned(Currency::Gems)));
    AnalyticsManager::SendAnalyticsEvent("tripleCoins", "TRADE", TransactionItems().Coins(bonus),
                                         TransactionItems().RewardedAdWatch(), {{"levelName", levelName}});
    AnalyticsManager::SendItemReceivedEvent(AnalyticsRewardType::Coins, bonus, "tripleCoins");
}

void ArriveAtMenu() {
    LeavingBattle::EnterMenuView();
    // A challenge leads back to the challenges screen, with the main menu set as the history
    // behind it; a campaign level leads to the main menu itself.
    if (FightArea::Instance()->IsChallengeLevel()) {
        PanelManager::CreateNavHistoryFromPanel(PanelID::MainMenu);
        PanelManager::EnablePanel(PanelID::Challenges);
    } else {
        MasterManager::AreaManager().SetupArea(PanelID::MainMenu, false, true);
    }
    // What the battle left behind goes back to the system before the menu settles.
    TLUtils::Other::GCClear();
    if (ABTestingManager::ShowInterstitialPostEor()) AdManager::ShowInterstitial("eor");
}

}  // namespace

void UI_EOR::Reward::Show(int amount) const {
    // A prize of zero is hidden, though its text is still written.
    container->SetActive(amount > 0);
    text->SetText(fmt::format("x {}", amount));
}

void UI_EOR::OnFirstFrame() {
    // The win, boss and loss panels all use this class, so the ID is taken from the panel on this
    // node.
    PanelManager::SubscribePreEnable(GetNode().Get<Panel>()->panelID, this, [this] { Initialise(); });
    // The subscription only starts now, so the first showing is filled in by hand.
    Initialise();
}

void UI_EOR::Initialise() const {
    const LevelPtr& won = MasterManager::BattleManager().LastLevelCompleted();
    // Coins are shown whether or not a level was completed; without one, gems are zero and the
    // chests keep their default amounts.
    const ChestAmounts chests = won ? won->chestRewards : ChestAmounts{};
    coins.Show(Earned(Currency::Coins));
    gems.Show(won ? Earned(Currency::Gems) : 0);
    basicChests.Show(chests.at(ToInt(ChestTypes::BasicChest)));
    epicChests.Show(chests.at(ToInt(ChestTypes::EpicChest)));

    // Exactly one of the two buttons shows, so the player has either the menu or the next level as
    // the way on.
    const bool hasMenu = MasterManager::UIManager().battleFieldSetup->SeenMergingFTUE();
    menuButton->SetActive(hasMenu);
    nextButton->SetActive(!hasMenu);
    // Nobody should watch an advert for three times nothing.
    tripleRewards->GetNode().SetActive(Earned(Currency::Coins) > 0);

    Audio::Stop("MUSIC_MiniBoss");
    Audio::Stop("MUSIC_MainMenu");
}

void UI_EOR::StartBossBattleMusic() { Audio::Play("MUSIC_EORBossWin"); }

// The buttons can still be reached while the panel leaves.
bool UI_EOR::IsOpen() const { return GetNode().Get<Panel>()->IsActive(); }

void UI_EOR::TripleRewards() {
    // The action runs later, when the advert calls back, so it carries a Ref to the screen.
    if (IsOpen()) AdManager::ShowRewarded("eor_triple_rewards", [self = Ref(this)] { self->OnTripled(); });
}

void UI_EOR::OnTripled() const {
    // Must come before the tripling, because the report works out the bonus from the coins as
    // first earned.
    ReportTripling(*FightArea::Instance()->CurrentLevel());
    MasterManager::InventoryManager().TripleRewardsThisRound();
    // Shown afresh, the prize pops in again.
    coins.container->SetActive(false);
    coins.Show(Earned(Currency::Coins));
    tripleRewards->GetNode().SetActive(false);
}

void UI_EOR::OnFrame() {
    // The layout turns off the panel's own back handling, so the key is answered here.
    // ReturnToMenu does the test for an open panel.
    if (AndroidBackButton::WasPressed()) ReturnToMenu();
}

void UI_EOR::ReturnToMenu() const {
    if (!IsOpen()) return;
    // Taken before the round is ended, as the warp below still needs the area of its prefab.
    const LevelPtr level = FightArea::Instance()->CurrentLevel();
    LeavingBattle::EndRound(level);
    if (!LeavingBattle::MustWarpHome()) return ArriveAtMenu();

    AreaManager& areas = MasterManager::AreaManager();
    areas.PlayWarpCutscene(ArriveAtMenu, level->overrideLevelPrefab->area, areas.GetCurrentArea());
}

void UI_EOR::LoadNextLevel() const {
    if (!IsOpen()) return;
    LeavingBattle::EndRound(FightArea::Instance()->CurrentLevel());
    MasterManager::AreaManager().SetupArea(PanelID::BattlefieldSetUp);
    MasterManager::InputManager().ChangeState(InputStates::BattlefieldSetUp);
    FightArea::Instance()->SetUpFightArea();

    Audio::Play("MUSIC_Sortie");
    // Asked afresh after the set-up, so the splash depends on the level now in the fight area and
    // not on the one passed to EndRound.
    if (FightArea::Instance()->CurrentLevel()->hasBoss) Audio::Play("SFX_BossSplash");
    Audio::Play("UI_In");
}
