/*
 * Shows a running battle: coins and army sizes on an ordinary level, the bosses' name and health
 * on a boss level. WhenEnabled chooses between the two at each opening, and the update methods for
 * coins and units do nothing on a boss level. Boss health is kept as a share from 0 to 1, which
 * OnLateFrame copies to the slider once the intro is over. ResetMilestones must come before a
 * fresh boss is shown, since the intro plays only when that share is full.
 */
#include "screens/battle/ui_hud.h"

#include "army/catalogue/animals_container.h"
#include "army/inventory_manager.h"
#include "army/levels/challenges_container.h"
#include "army/levels/level_manager.h"
#include "battle/battle_manager.h"
#include "battle/field/fight_area.h"
#include "battle/units/unit.h"
#include "core/master_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "ui/localisation/loc_ids.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/panels/android_back_button.h"
#include "ui/panels/panel_manager.h"

namespace {

// Starts the intro and also recognises it in OnLateFrame, so both must use the same state name.
constexpr std::string_view bossIntro = "ANM_BossHPIn";

// Pairs each boss's unit data with its rank; EnableBossInfo looks only at how many there are.
std::vector<std::pair<const UnitData*, int>> BossesOf(const Level& level) {
    std::vector<std::pair<const UnitData*, int>> bosses;
    for (const UnitLoccationContainer& unit : level.levelUnits) {
        if (unit.isBoss)
            bosses.emplace_back(MasterManager::AnimalsContainer().GetAnimalUnit(unit.unitID), unit.unitRank);
    }
    return bosses;
}

// A boss's health is not that of its kind, so the bodies on the field are asked.
float FullHealthOfBosses() {
    float total = 0.0f;
    for (const Ref<Unit>& enemy : MasterManager::BattleManager().ViewEnemies(true)) {
        // All bosses share one bar, so their maximum health is added up: 500 and 700 give 1200.
        if (enemy->IsBoss()) total += static_cast<float>(enemy->CurrentMaxHP());
    }
    return total;
}

// Fractions are cut off, so a boss with 0.6 of 1200 left reads "0/1200" before it is beaten.
std::string HealthText(float amount, float total) {
    return fmt::format("{}/{}", TruncToInt(amount), TruncToInt(total));
}

void Show(UI_HUD::ArmyCounter& counter, int size) {
    counter.text->SetNumber(size);
    // Stores the new size and compares it with the old one. Going from 12 to 11 during a battle
    // plays the animation; a repeated 11 does not.
    const bool changed = std::exchange(counter.shown, size) != size;
    if (changed && MasterManager::BattleManager().BattleInProgress()) counter.animator->Play("Death");
}

}  // namespace

void UI_HUD::OnFirstFrame() {
    PanelManager::SubscribePreEnable(PanelID::HUD, this, [this] { WhenEnabled(); });
    WhenEnabled();
}

void UI_HUD::WhenEnabled() {
    currentLevel = FightArea::Instance()->CurrentLevel();
    // Set before UpdateUnitNumbers, so units lost while the HUD was closed do not play the
    // animation on opening.
    playerCount.shown = MasterManager::BattleManager().PlayerArmySize();
    enemyCount.shown = MasterManager::BattleManager().EnemyArmySize();
    UpdateCoins();
    UpdateUnitNumbers();
    // A challenge goes by its track's name, as on the set-up screen before it, not by a level number.
    const Ref<ChallengeInfo> challenge =
        currentLevel->challengeLevel == ChallengeLevel::None
            ? nullptr
            : MasterManager::ChallengesContainer().GetChallengeInfo(currentLevel->challengeLevel);
    // A challenge without info falls through to the numbered title, where index 0 is shown as 1.
    if (challenge) {
        levelTitle->SetNewLocID(challenge->challengeTitle);
    } else {
        levelTitle->SetNewLocID(LocIDs::Level_And_Number, {std::to_string(currentLevel->levelIndex + 1)});
    }
    if (IsBossLevel()) {
        EnableBossInfo(BossesOf(*currentLevel));
    } else {
        bossInfoGO->SetActive(false);
    }
}

void UI_HUD::UpdateCoins() const {
    if (IsBossLevel()) return;
    coinsGO->SetActive(true);
    coins->SetNumber(MasterManager::InventoryManager().GetRewardsThisRound(Currency::Coins));
    coinsAnim->Play("Pulse");
}

void UI_HUD::UpdateUnitNumbers() {
    // No level is known until WhenEnabled has run.
    if (!currentLevel || IsBossLevel()) return;
    unitCountGO->SetActive(true);
    Show(playerCount, MasterManager::BattleManager().PlayerArmySize());
    Show(enemyCount, MasterManager::BattleManager().EnemyArmySize());
}

void UI_HUD::EnableBossInfo(const std::vector<std::pair<const UnitData*, int>>& bosses) {
    // Lets this be called before WhenEnabled has set a level, as the boss's name is read from it
    // below.
    if (!currentLevel) currentLevel = MasterManager::LevelManager().GetCurrentCampaignLevel();
    coinsGO->SetActive(false);
    unitCountGO->SetActive(false);
    bossInfoGO->SetActive(true);
    // A single boss goes by its own name; several share the general banner.
    bossName->SetNewLocID(bosses.size() == 1 ? currentLevel->bossName : LocIDs::Banner_BossBattle);
    // Back from the pause, the boss is as hurt as it was.
    if (currentBossHealthVal < 1.0f) return;

    const float total = FullHealthOfBosses();
    bossHealth->SetText(HealthText(total, total));
    // Set here because OnLateFrame leaves the slider alone during the intro.
    bossHealthSlider->SetValue(1.0f);
    bossHealthAnimator->Play(bossIntro);
}

void UI_HUD::UpdateBossHealth(float amount, float total) {
    // 300 left of 1200 gives 0.25. Only the share is stored here; the slider follows in
    // OnLateFrame.
    currentBossHealthVal = InverseLerp(0.0f, total, amount);
    // Decided on the exact amount and not on the shortened text, so the bar leaves only at zero or
    // below.
    bossHealthAnimator->SetTrigger(amount <= 0.0f ? "Exit" : "Damage");
    bossHealth->SetText(HealthText(amount, total));
}

void UI_HUD::PlayMilestoneAnimation(int milestone) const {
    // A milestone without an animator is ignored.
    if (HasIndex(milestoneAnimators, milestone)) milestoneAnimators[milestone]->SetBool("Active", true);
}

// A fresh boss has been put on the field.
void UI_HUD::ResetMilestones() {
    for (const Ref<Animator>& milestone : milestoneAnimators) milestone->SetBool("Active", false);
    // An Exit still pending from the last boss would send the new one's bar away.
    bossHealthAnimator->ResetTrigger("Exit");
    currentBossHealthVal = 1.0f;
}

void UI_HUD::OnLateFrame() {
    // A hit during the intro is not lost: its share is kept and reaches the slider once the state
    // changes.
    if (!bossInfoGO->IsActive() || bossHealthAnimator->CurrentState() == bossIntro) return;
    if (bossHealthSlider->Value() != currentBossHealthVal) bossHealthSlider->SetValue(currentBossHealthVal);
}

void UI_HUD::Pause() {
    // With the HUD closed, as in the pause itself, a further call does nothing.
    if (PanelManager::IsPanelEnabled(PanelID::HUD)) PanelManager::SwitchToScreen(PanelID::HUD, PanelID::Pause);
}

void UI_HUD::OnFrame() {
    if (AndroidBackButton::WasPressed()) Pause();
}

void UI_HUD::OnAppFocus(bool focused) {
    // Acts when the focus comes back, so the player returns to the pause screen and not into a
    // running fight.
    if (focused && MasterManager::BattleManager().BattleInProgress()) Pause();
}
