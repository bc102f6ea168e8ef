/*
 * Polls the back key once a frame and clicks the linked button, unless a popup is active or no
 * button is linked.
 */
#include "ui/panels/android_back_button.h"

#include "engine/input/input.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/super_button.h"

bool AndroidBackButton::WasPressed() {
    return Input::Instance().KeyWentDown(Key::Back) && !PopupManager::PopupActive();
}

void AndroidBackButton::OnFrame() {
    if (superButton && WasPressed()) superButton->OnClick();
}
