// What the automatic player does before a battle: buying, merging, placing, and keeping room in the stable.

#include "army/army_manager.h"
#include "army/inventory_manager.h"
#include "army/levels/level_manager.h"
#include "battle/field/fight_area.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/store/store_info.h"
#include "playtest/auto_player.h"
#include "playtest/screen_view.h"
#include "playtest/test_phone.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "ui/input/input_manager.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

namespace {

constexpr double cameraSeconds = 0.9;
constexpr double longestPopupOpening = 2.0;
constexpr int gesturesPerBattle = 200;
constexpr int spareStablePlaces = 3;
constexpr int mostCardsPerBattle = 60;  // It has a battle to get to, however rich it is.

const UI_BattlefieldSetUp& SetUp() { return *MasterManager::UIManager().battleFieldSetup; }
int Held(Currency currency) { return MasterManager::InventoryManager().GetAmountOfCurrency(currency); }
int FreeStablePlaces() {
    return UI_BattlefieldSetUp::StableCapacity() - MasterManager::ArmyManager().AmountInBarracks();
}

bool CanPayForBoost(AnimalRarity rarity) {
    return Held(Currency::Gems) >= MasterManager::StoreInfo().GetLuckyBoostCost(rarity);
}

}  // namespace

void AutoPlayer::BeginRound() {
    lastBattleSeconds = phone.Seconds();
    gesturesLeft = gesturesPerBattle;
    hasSeenBoost = false;
    cardsBeforeShopping.reset();
}

// One step at a time, since any of them may bring up another screen.
void AutoPlayer::Prepare() {
    // A cancelled touch leaves a group in the hand, and the next one puts it back.
    if (MasterManager::InputManager().HasAnimal()) return phone.Tap(Vec2(1.0f));
    if (FightArea::Instance()->CurrentLevel()->challengeLevel != goalTrack && TapAny({"BattlefieldSetUp/Back"})) return;
    if (SetUp().FtueActive() && TapAny({"BattlefieldSetUp/Buy"})) return;

    if (BuyCard() || Merge() || Arrange() || MakeRoom()) return;
    TapAny({"BattlefieldSetUp/CloseStable", "BattlefieldSetUp/Fight"});
}

bool AutoPlayer::Shops() const {
    return style == Style::Sensible ||
           MasterManager::LevelManager().CurrentCampaignLevelIndex() < Global::PostFTUELevelId;
}

bool AutoPlayer::WantsCard() const {
    const RewardsManager& rewards = MasterManager::RewardsManager();
    const bool hasHadEnough =
        cardsBeforeShopping && rewards.NumberOfCardsBought() - *cardsBeforeShopping >= mostCardsPerBattle;
    return Shops() && !HasArrived() && !hasHadEnough && Held(Currency::Coins) >= rewards.CurrentCostForCard() &&
           FreeStablePlaces() > 1;
}

bool AutoPlayer::BuyCard() {
    if (!cardsBeforeShopping) cardsBeforeShopping = MasterManager::RewardsManager().NumberOfCardsBought();
    if (!WantsCard() || !SetUp().SeenBuyingFTUE()) return false;
    // A ready lucky boost takes the place of the buy button, and once it is declined there is nothing to buy here.
    const RewardsManager& rewards = MasterManager::RewardsManager();
    const bool boostIsReady =
        MasterManager::LevelManager().CurrentCampaignLevelIndex() >= rewards.RerollUnlockLevel() &&
        rewards.LuckyBoostReady();
    if (boostIsReady && hasSeenBoost) return false;
    return TapAny({"BattlefieldSetUp/CloseStable", "BattlefieldSetUp/Buy"}) ||
           (!hasSeenBoost && TapAny({"BattlefieldSetUp/LuckyBoost"}));
}

bool AutoPlayer::ChooseLuckyBoost() {
    if (!PanelManager::IsPanelEnabled(PanelID::LuckyBoost)) return false;
    hasSeenBoost = true;
    const bool buys = Shops() && FreeStablePlaces() > 0 && CanPayForBoost(AnimalRarity::Normal);
    if (!TapAny({buys ? "LuckyBoost/BuyNormal" : "LuckyBoost/Later"})) phone.Frame();
    return true;
}

bool AutoPlayer::Merge() {
    const int pairs = MasterManager::ArmyManager().GetMergeableCount();
    if (!Shops() || !SetUp().SeenMergingFTUE() || pairs == 0 || gesturesLeft <= 0) return false;
    if (OpenStable()) return true;

    --gesturesLeft;
    const auto onGrid = LineUp().MergeOnGrid();
    return (pairs == 1 && onGrid && hand.Carry(*onGrid)) || TapAny({"BattlefieldSetUp/MergeAll"});
}

bool AutoPlayer::Arrange() {
    const auto moves = LineUp().NextMoves();
    if (moves.empty() || !SetUp().SeenMergingFTUE() || gesturesLeft <= 0) return false;
    if (OpenStable()) return true;

    for (const LineUp::Move& move : moves) {
        --gesturesLeft;
        if (!hand.Carry(move)) break;
    }
    return true;
}

// A full stable refuses both cards and battles.
bool AutoPlayer::MakeRoom() {
    if (FreeStablePlaces() >= spareStablePlaces) return false;
    if (OpenStable()) return true;

    const auto answer = [this](std::string_view popup, std::string_view control) {
        return phone.WaitUntil([popup] { return ScreenView::IsOpen(popup); }, longestPopupOpening) && TapAny({control});
    };
    const auto spare = LineUp().SpareInStable();
    return spare && hand.DropOnSellTarget(*spare) && answer("popup:SellConfirmation", "SellConfirmation/Yes");
}

// True when it had to be opened.
bool AutoPlayer::OpenStable() {
    if (SetUp().barracks->IsActive()) return false;
    if (TapAny({"BattlefieldSetUp/Stable"})) phone.Wait(cameraSeconds);
    return true;
}
