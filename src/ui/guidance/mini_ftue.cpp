/*
 * Shows at most one hint at a time and stores a mark for each that the player dismisses.
 */
#include "ui/guidance/mini_ftue.h"

#include "core/save/extended_player_prefs.h"
#include "core/util/transforms.h"

void MiniFTUE::OnEnable() {
    if (!ftueHierarchy) return;
    currentFTUE = nullptr;
    for (const Ref<Node>& hint : ftues) {
        if (!currentFTUE && ExtendedPlayerPrefs::GetInt(GetPlayerPrefsKey(*hint), 0) == 0) currentFTUE = hint;
        // Once every hint has been seen, currentFTUE is null and this hides them all.
        hint->SetActive(hint == currentFTUE);
    }
    ftueHierarchy->SetActive(static_cast<bool>(currentFTUE));
}

void MiniFTUE::MiniFTUEComplete() {
    if (!currentFTUE) throw std::logic_error("currentFTUEScreen is null - FTUE screen was not enabled");
    ExtendedPlayerPrefs::SetInt(GetPlayerPrefsKey(*currentFTUE), 1);
    ExtendedPlayerPrefs::Save();
    ftueHierarchy->SetActive(false);
    // Clearing currentFTUE means that a second call throws until the screen opens again.
    std::exchange(currentFTUE, nullptr)->SetActive(false);
}

std::string MiniFTUE::GetPlayerPrefsKey(const Node& hint) {
    // The key comes from the node's name, so a renamed hint counts as new and shows again.
    return "MiniFTUE_Shown_" + TLUtils::Transforms::GetFullName(&hint);
}
