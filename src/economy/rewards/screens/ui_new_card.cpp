/*
 * Shows one card at a time and offers another for coins, or a reroll for gems or an advert.
 * UpdateCurrentAnimal takes in the unit, UpdateInfo draws it, and UpdateCardButton runs again
 * whenever the wallet changes while the panel is open. BuyAnother and Reroll check that the player
 * can pay, start the animation and leave the rest to the set-up screen. The boost's progress bar
 * runs apart from this and chases the rewards manager's value frame by frame.
 */
#include "economy/rewards/screens/ui_new_card.h"

#include "army/catalogue/unit_data.h"
#include "army/inventory_manager.h"
#include "army/levels/level_manager.h"
#include "battle/field/fight_area.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/scene/time.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "screens/collection/rarity.h"
#include "screens/collection/ui_animal_tile_collection.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "services/adverts/ad_manager.h"
#include "ui/global_icons.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

namespace {

RewardsManager& Rewards() { return MasterManager::RewardsManager(); }
InventoryManager& Wallet() { return MasterManager::InventoryManager(); }
UI_BattlefieldSetUp& SetUp() { return *MasterManager::UIManager().battleFieldSetup; }

}  // namespace

void UI_NewCard::OnFirstFrame() {
    PanelManager::SubscribePreEnable(PanelID::NewCard, this, [this] { WhenEnabled(); });
    PanelManager::SubscribeOnDisable(PanelID::NewCard, this, [this] { WhenDisabled(); });
    // The subscription serves later showings; this call serves the one under way.
    WhenEnabled();
}

void UI_NewCard::WhenEnabled() {
    // Dropped first, so that two runs without a disable between them leave one subscription and
    // not two.
    Wallet().onUpdateCurrencies.Unsubscribe(this);
    Wallet().onUpdateCurrencies.Subscribe(this, [this] { UpdateCardButton(); });
    progressText->SetSubstituteValues(RoundToInt(Rewards().LuckyBoostProgress() * 100.0f));
    animator->Play("Reveal");
}

void UI_NewCard::WhenDisabled() {
    // The queued animals go onto the grid only while the fight area exists and is active.
    if (FightArea::HasInitialised() && FightArea::Instance()->GetNode().IsActiveInHierarchy()) {
        FightArea::Instance()->PlaceNewAnimalQueueOnGrid();
    }
    SetUp().UpdateBarracksCount();
    Wallet().onUpdateCurrencies.Unsubscribe(this);
}

void UI_NewCard::OnFrame() {
    const float progress = Rewards().LuckyBoostProgress();
    if (progressSlider->Value() == progress) return;
    // Each frame closes a part of the gap: at speed 1 and a frame of 0.02 seconds, a bar at 0.2
    // bound for 0.7 moves by 0.01 to 0.21. The text shows the goal at once.
    progressSlider->SetValue(Lerp(progressSlider->Value(), progress, progressLerpSpeed * Time::Delta()));
    progressText->SetSubstituteValues(RoundToInt(progress * 100.0f));
    buttonSlider->SetValue(progressSlider->Value());
}

void UI_NewCard::UpdateCurrentAnimal(const UnitData& unit, bool showBuyAnother, int /*armyID*/, int rank) {
    // Only the address is kept, so the unit must outlive its time on this panel.
    currentAnimal = &unit;
    currentRank = rank;

    const bool showBoost =
        showBuyAnother && MasterManager::LevelManager().CurrentCampaignLevelIndex() >= Rewards().RerollUnlockLevel();
    buyAnotherButton->GetNode().SetActive(showBuyAnother);
    progressAnimator->GetNode().SetActive(showBoost);
    progressAnimator->SetBool("Inactive", !Rewards().LuckyBoostReady());
    luckyFindButton->SetInteractable(Rewards().LuckyBoostReady());

    // A card can also arrive while the last one is still on show.
    if (animator->CurrentState() != "AnotherOne") animator->Play("Reveal");
    UpdateInfo();
}

void UI_NewCard::UpdateInfo() {
    if (!currentAnimal) return;
    animalTile->Initialise(currentAnimal->id, 0, currentRank);
    cardBack->sprite = Global::globalIcons().rarityCardBackgrounds.at(ToInt(currentAnimal->rarity));
    cardCost->SetNumber(Rewards().CurrentCostForCard());
    rerollCost->SetNumber(Rewards().CostForReroll());
    UpdateCardButton();
}

void UI_NewCard::UpdateCardButton() {
    const bool affordable = Wallet().HasEnoughCurrency(Rewards().CurrentCostForCard(), Currency::Coins, false);
    if (affordable) Audio::Play("UI_In");
    cardButtonActive->SetActive(affordable);
    cardButtonInactive->SetActive(!affordable);
    cardButtonAnim->SetBool("Inactive", !affordable);
}

void UI_NewCard::BuyAnother() {
    if (!Wallet().HasEnoughCurrency(Rewards().CurrentCostForCard(), Currency::Coins)) return;
    // Played before the card is asked for: UpdateCurrentAnimal looks for this state and then does
    // not start the reveal again.
    animator->Play("AnotherOne");
    SetUp().GetAnimalCard();
}

void UI_NewCard::ShowRerollAd() {
    // The panel may be gone by the time the advert ends, so the callback holds a Ref and checks
    // it.
    AdManager::ShowRewarded("card_reroll", [self = Ref(this)] {
        if (self) self->Reroll(true);
    });
}

void UI_NewCard::Reroll(bool fromAd) {
    if (!currentAnimal) return;
    // An advert stands in for the price, so the gems are checked only without one.
    if (!fromAd && !Wallet().HasEnoughCurrency(Rewards().CostForReroll(), Currency::Gems)) return;
    animator->Play("AnotherOne");
    SetUp().RerollAnimalCard(fromAd);
}

void UI_NewCard::ClosePanel() { PanelManager::DisablePanel(PanelID::NewCard); }

void UI_NewCard::PlayAnimalSound() const {
    if (currentAnimal) Audio::Play(currentAnimal->animalSound);
}

void UI_NewCard::PlayNewCardSound() const {
    if (currentAnimal) PlayRevealSound(currentAnimal->rarity);
}
