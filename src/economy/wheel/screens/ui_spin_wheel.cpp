/*
 * Runs the wheel's panel from the button press to the prize. A spin draws its slot, stores it
 * under owedSlotKey and counts itself before the wheel moves, so the turn only shows a result
 * already settled. PayOwedPrize pays whichever slot is stored, at the end of the turn or when the
 * main menu opens, and clears the key. The spinning handle keeps the buttons, Close and the menu's
 * payment out of a running turn.
 */
#include "economy/wheel/screens/ui_spin_wheel.h"

#include <cmath>

#include "core/global.h"
#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"
#include "core/save/save_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/wheel/screens/spin_wheel_wedge.h"
#include "engine/audio/audio.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/widgets/image.h"
#include "services/adverts/ad_manager.h"
#include "ui/localisation/ui_loc_label_base.h"
#include "ui/panels/panel_manager.h"

namespace {

RewardsManager& Rewards() { return MasterManager::RewardsManager(); }

}  // namespace

void UI_SpinWheel::OnCreate() {
    PanelManager::SubscribePostEnable(PanelID::MainMenu, this, [this] {
        if (!spinning) PayOwedPrize();
    });
}

void UI_SpinWheel::OnFirstFrame() {
    PanelManager::SubscribePreEnable(PanelID::SpinWheel, this, [this] { RefreshDisplay(); });
    RefreshDisplay();
}

void UI_SpinWheel::OnFrame() {
    if (!Rewards().CanSpinWheel()) {
        remainingTimeText->SetSubstituteValues(
            Global::TimeFormattedString(static_cast<float>(Rewards().GetTimeRemainingSpinWheel())));
    } else if (remainingTime->IsActive()) {
        // The menu beneath has started a new cycle.
        RefreshDisplay();
    }
}

// Each call sets every control afresh, which also undoes what SpinWheel hid. The free and the
// advert button exclude each other: the free one shows until ftueString holds 1.
void UI_SpinWheel::RefreshDisplay() {
    const bool canSpin = Rewards().CanSpinWheel();
    const bool hasSeenFTUE = ExtendedPlayerPrefs::GetInt(ftueString) == 1;
    spinButtonAd->SetActive(canSpin && hasSeenFTUE);
    spinButtonFree->SetActive(canSpin && !hasSeenFTUE);
    spinButtonAdInactive->SetActive(!canSpin);
    remainingTime->SetActive(!canSpin);
    closeButton->SetActive(true);
    // The data needs at least as many slots as there are wedges, or at throws.
    for (int i = 0; i < Count(wedges); ++i) wedges[i]->Initialise(spinWheelData.currencyItems.at(i));
    for (int i = 0; i < Count(tickImages); ++i)
        tickImages[i]->sprite = i < Rewards().SpinWheelSpins() ? tickedIcon : untickedIcon;
}

void UI_SpinWheel::ButtonEvent_SpinWheelFree() {
    if (!Rewards().CanSpinWheel() || spinning) return;
    ExtendedPlayerPrefs::SetInt(ftueString, 1);
    SpinWheel();
}

void UI_SpinWheel::ButtonEvent_SpinWheel() {
    if (!Rewards().CanSpinWheel()) return;
    if (spinning) return Log::Info("Already spinning the spin wheel");
    // The screen may be gone when the advert ends, so the callback tests its Ref first.
    AdManager::ShowRewarded("SpinWheel", [self = Ref(this)] {
        if (self) self->SpinWheel();
    });
}

void UI_SpinWheel::SpinWheel() {
    const int slot = SelectRandomItem();
    // The count before the increment is the index of the next tick: after two spins it is
    // tickImages[2].
    if (HasIndex(tickImages, Rewards().SpinWheelSpins())) tickImages[Rewards().SpinWheelSpins()]->sprite = tickedIcon;
    ExtendedPlayerPrefs::SetInt(owedSlotKey, slot);
    Rewards().IncrementSpinWheelSpins();
    MasterManager::SaveManager().SaveToPlayerPrefs();

    for (const auto& button : {closeButton, spinButtonAd, spinButtonFree}) button->SetActive(false);
    spinButtonAdInactive->SetActive(true);
    Audio::Play("UI_SpinningWheel");
    spinning = StartRoutine(Spin(slot));
}

int UI_SpinWheel::SelectRandomItem() const {
    return spinWheelData.SlotAt(Random::Range(0.0f, spinWheelData.TotalChance()));
}

Routine UI_SpinWheel::Spin(int slot) {
    const Curve& curve = spinWheelData.spinCurve;
    // With two rotations and eight slots, slot 3 lies at 112.5, so from 0 the wheel stops at
    // -832.5. From -112.5, slot 0 first gives -697.5, a way of only 585 degrees, so another turn
    // makes it -1057.5.
    const float fullTurns = 360.0f * static_cast<float>(spinWheelData.rotations);
    const float start = std::fmod(turned, 360.0f);
    // The wheel turns clockwise, so its angles fall.
    float stop = -(spinWheelData.AngleOf(slot) + fullTurns);
    while (start - stop < fullTurns) stop -= 360.0f;
    // Time is added before the curve is read, so the last pass evaluates at EndTime or just beyond
    // it.
    for (float elapsed = 0.0f; slot >= 0 && elapsed < curve.EndTime();) {
        elapsed += Time::Delta();
        wheelTransform->SetLocalRotation(AngleAxis(LerpUnclamped(start, stop, curve.Evaluate(elapsed)), Axis::forward));
        co_await NextFrame();
    }
    if (slot >= 0) turned = stop;
    PayOwedPrize();
    RefreshDisplay();
}

void UI_SpinWheel::PayOwedPrize() {
    const int slot = ExtendedPlayerPrefs::GetInt(owedSlotKey, -1);
    // Covers both an absent key, read as -1, and a stored slot that the list no longer has.
    if (!HasIndex(spinWheelData.currencyItems, slot)) return;
    // Cleared before the award, so that a second call finds nothing to pay.
    ExtendedPlayerPrefs::DeleteKey(owedSlotKey);
    AwardItem(spinWheelData.currencyItems[slot]);
    MasterManager::SaveManager().SaveToPlayerPrefs();
}

void UI_SpinWheel::AwardItem(const SpinWheelReward& item) { Rewards().GetSpinWheelReward(item); }

void UI_SpinWheel::Close() {
    if (!spinning) PanelManager::DisablePanel(PanelID::SpinWheel);
}
