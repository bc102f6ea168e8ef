/*
 * Marks the opening cutscene as seen, both in the stored preferences and in the flag that
 * IsInFTUECutscene reads.
 */
#include "ui/guidance/ftue_manager.h"

#include "core/save/extended_player_prefs.h"

namespace {

constexpr std::string_view hasSeenCutsceneString = "Has_Seen_Cutscene_FTUE";

}  // namespace

void FTUEManager::FTUECutsceneSeen() {
    ExtendedPlayerPrefs::SetInt(hasSeenCutsceneString, 1);
    hasSeenFTUECutscene = true;
}
