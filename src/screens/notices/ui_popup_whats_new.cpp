/*
 * Shows the one set of notes whose place in the list equals a remote number, and closes the popup
 * a frame after ClosePopup starts.
 */
#include "screens/notices/ui_popup_whats_new.h"

#include "engine/base/lists.h"
#include "engine/scene/node.h"
#include "services/remote/remote_settings_manager.h"
#include "ui/popups/popup_manager.h"

void UI_PopupWhatsNew::OnPopupEnabled() const {
    const int version = RemoteSettingsManager::GetInt("WhatsNewVersion");
    // A number outside the list, such as 3 with three entries, hides them all.
    for (int i = 0; i < Count(whatsNewVersions); ++i) whatsNewVersions[i]->SetActive(i == version);
}

Routine UI_PopupWhatsNew::ClosePopup() {
    co_await NextFrame();
    PopupManager::CloseActivePopup();
}
