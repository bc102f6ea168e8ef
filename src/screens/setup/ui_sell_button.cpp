/*
 * Keeps the highlight and cursorOverSell in step. Leaving counts one frame late, so a release
 * handled in that frame still finds the finger here; entering again cancels the pending exit.
 */
#include "screens/setup/ui_sell_button.h"

#include "core/master_manager.h"
#include "engine/scene/node.h"
#include "ui/input/input_manager.h"

void UI_SellButton::OnPointerEnter(const PointerEvent&) {
    leaving.Stop();
    SetUnderFinger(true);
}

Routine UI_SellButton::LeaveNextFrame() const {
    co_await NextFrame();
    SetUnderFinger(false);
}

void UI_SellButton::OnDisable() {
    if (!MasterManager::Quitting()) SetUnderFinger(false);
}

void UI_SellButton::SetUnderFinger(bool under) const {
    highlight->SetActive(under);
    MasterManager::InputManager().cursorOverSell = under;
}
