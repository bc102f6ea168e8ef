/*
 * Shows a chest's remaining time, taken from RewardsManager and then counted down locally each
 * frame. SetUp, UpdateTimer and a return of focus to the app fetch the time afresh, which corrects
 * any drift.
 */
#include "economy/rewards/screens/chest_popup_timer_handler.h"

#include "core/global.h"
#include "core/master_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/widgets/label.h"
#include "ui/localisation/loc_ids.h"
#include "ui/localisation/ui_loc_label_base.h"

Ref<ChestPopupTimerHandler> ChestPopupTimerHandler::Instance() { return World::Get<Ref<ChestPopupTimerHandler>>(); }

void ChestPopupTimerHandler::OnCreate() {
    // A second instance destroys itself and leaves the registered one in place.
    if (Instance()) return Destroy();
    World::Get<Ref<ChestPopupTimerHandler>>() = this;
}

void ChestPopupTimerHandler::SetUp() {
    // The title's text id decides the chest. With any other title, type keeps its earlier value,
    // and UpdateTimer below depends on it.
    if (headerLabel->csvLineNo == ToInt(LocIDs::Epic_Chest)) type = ChestTypes::EpicChest;
    if (headerLabel->csvLineNo == ToInt(LocIDs::Basic_Chest)) type = ChestTypes::BasicChest;
    UpdateTimer();
    if (type != ChestTypes::EpicChest) return;
    const int hours = MasterManager::RewardsManager().Tuning().adWatchHoursValue;
    // Two hours fill in -2 and "s", one hour -1 and an empty ending.
    adWatchButton->SetSubstituteValues(-hours, hours > 1 ? "s" : "");
}

void ChestPopupTimerHandler::UpdateTimer() {
    if (!MasterManager::Initialized()) return;
    time = static_cast<float>(MasterManager::RewardsManager().GetTimeRemaining(type));
    ShowTime();
}

void ChestPopupTimerHandler::OnAppFocus(bool focused) {
    if (focused) UpdateTimer();
}

void ChestPopupTimerHandler::OnFrame() {
    time = std::max(time - Time::Delta(), 0.0f);
    ShowTime();
}

void ChestPopupTimerHandler::ShowTime() const { text->SetText(Global::TimeFormattedString(std::trunc(time))); }
