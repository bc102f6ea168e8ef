/*
 * Shows one challenge track and starts its next level. SetUp ties the tile to a track and calls
 * Refresh, which renews the tries if they are due and then redraws the level, the countdown and
 * the energy row. OnFrame keeps the countdown going and calls Refresh again when it runs out. A
 * press goes through AttackButton, which plays at once or after an advert.
 */
#include "screens/challenges/challenge_tile.h"

#include "army/areas/area_manager.h"
#include "army/levels/challenge_info.h"
#include "battle/field/fight_area.h"
#include "core/global.h"
#include "core/master_manager.h"
#include "engine/audio/audio.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/rewarded_ad_handler.h"
#include "ui/input/input_manager.h"
#include "ui/localisation/loc_ids.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/panels/panel_manager.h"

namespace {

void ShowReward(Node& parent, Label& label, int amount) {
    parent.SetActive(amount > 0);
    label.SetText(fmt::format("x{}", amount));
}

}  // namespace

void ChallengeTile::SetUp(ChallengeInfo& challenge) {
    currentChallenge = challenge;
    title->SetNewLocID(challenge.challengeTitle);
    unlocksAt->SetSubstituteValues(challenge.levelUnlockedAt);
    backgroundImage->sprite = challenge.challengePicture;
    Refresh();
}

ChallengeLevel ChallengeTile::CurrentChallenge() const { return currentChallenge->challenge; }

void ChallengeTile::Refresh() {
    ChallengeInfo& challenge = *currentChallenge;
    // This comes first so that everything drawn below already shows the renewed tries.
    if (challenge.Unlocked() && challenge.OutOfEnergy() && SecondsUntilRefresh() == 0) challenge.Reset();

    // Must be set before UpdateEnergy, which reads this container's state to decide whether to
    // show the energy row.
    lockedContainer->SetActive(!challenge.Unlocked());
    ShowLevel();
    ShowCountdown();
    UpdateEnergy();
    adHandler->SetEnabled(challenge.OutOfEnergy());
    if (!challenge.OutOfEnergy()) buttonComponent->SetInteractable(true);
}

void ChallengeTile::OnFrame() {
    // Zero means that no countdown is on show. Otherwise the text is rewritten just when the whole
    // second changes.
    if (secondsShown == 0 || SecondsUntilRefresh() == secondsShown) return;
    ShowCountdown();
    if (secondsShown == 0) Refresh();
}

int ChallengeTile::SecondsUntilRefresh() const {
    // Rounding up keeps the last part of a second at 1, so 0.2 seconds left still shows 1 and 0
    // means the time has really come. A reset time in the past also gives 0.
    return std::max(0, TruncToInt(std::ceil((currentChallenge->ResetTime() - Time::LocalNow()).TotalSeconds())));
}

void ChallengeTile::ShowCountdown() {
    secondsShown = currentChallenge->Unlocked() ? SecondsUntilRefresh() : 0;
    refreshIn->GetNode().SetActive(secondsShown > 0);
    refreshIn->SetSubstituteValues(Global::TimeFormattedString(static_cast<float>(secondsShown)));
}

void ChallengeTile::ShowLevel() const {
    const LevelPtr level = currentChallenge->CurrentLevel();
    const CurrencyAmounts rewards = level->CurrencyRewards();
    ShowReward(*coinRewardParent, *coinReward, rewards[ToInt(Currency::Coins)] + level->ActualBaseCoinReward());
    ShowReward(*gemRewardParent, *gemReward, rewards[ToInt(Currency::Gems)]);

    // The index counts from 0, so the first of 10 levels reads "1/10".
    const std::string position =
        fmt::format("{}/{}", currentChallenge->CurrentIndex() + 1, currentChallenge->Container().NumberOfLevels());
    levelCounter->SetText(position);
    levelCounterAd->SetText(position);
}

void ChallengeTile::UpdateEnergy() {
    energyContainer->SetActive(!lockedContainer->IsActive());
    if (lockedContainer->IsActive()) return;

    const int triesLeft = currentChallenge->totalTriesAvailable - currentChallenge->TimesAttempted();
    energyIcon->SetActive(triesLeft > 0);
    buttonEnergy->SetActive(triesLeft > 0);
    buttonAd->SetActive(triesLeft <= 0);
    energyCounterLoc->SetNewLocID(triesLeft > 0 ? LocIDs::AttemptsRemaining : LocIDs::WatchAd,
                                  {fmt::to_string(triesLeft)});
}

void ChallengeTile::AttackButton() {
    if (!currentChallenge->OutOfEnergy()) return PlayLevel();
    // The tile may be gone by the time the advert ends, so the callback holds a Ref and tests it
    // instead of using this.
    AdManager::ShowRewarded("play_challenge", [tile = Ref(this)] {
        if (tile) tile->PlayLevel();
    });
}

// Does not look at the tries left; AttackButton does that before it calls here.
void ChallengeTile::PlayLevel() {
    AreaManager& areas = MasterManager::AreaManager();
    areas.SwitchArea(MenuAreas::Menu, MenuAreas::GameArea);
    areas.SwitchToChallengeArea(currentChallenge->GetCurrentLevelPath());
    PanelManager::SwitchToScreen(PanelID::Challenges, PanelID::BattlefieldSetUp);
    MasterManager::InputManager().ChangeState(InputStates::BattlefieldSetUp);
    FightArea::Instance()->SetUpFightArea(currentChallenge->CurrentLevel());
    Audio::Play("MUSIC_Sortie");
    Audio::Stop("MUSIC_MainMenu");
    Audio::Play("UI_In");
}
