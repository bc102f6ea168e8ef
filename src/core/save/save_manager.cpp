/*
 * Serves the slots from two maps, which Initialise fills from the saved object and the full save
 * copies back. A change made without saveImmediately lives in the maps alone until then, and
 * another Initialise discards it.
 */
#include "core/save/save_manager.h"

#include "core/master_manager.h"
#include "core/save/extended_player_prefs.h"

void SaveManager::Initialise() {
    runtimeInts.clear();
    runtimeStrings.clear();
    for (const SavedInts id : EnumValues<SavedInts>()) {
        // A slot without a saved value gets no entry, which leaves the first reader's default to
        // fill it.
        if (const auto value = ExtendedPlayerPrefs::FindInt(EnumName(id))) runtimeInts[id] = *value;
    }
    for (const SavedStrings id : EnumValues<SavedStrings>()) {
        if (const auto value = ExtendedPlayerPrefs::FindString(EnumName(id))) runtimeStrings[id] = *value;
    }
}

void SaveManager::SaveToPlayerPrefs() {
    for (const auto& [id, value] : runtimeInts) ExtendedPlayerPrefs::SetInt(EnumName(id), value);
    for (const auto& [id, value] : runtimeStrings) ExtendedPlayerPrefs::SetString(EnumName(id), value);
    ExtendedPlayerPrefs::Save();
}

int SaveManager::GetInt(SavedInts id, int defaultValue) {
    // An existing value is left alone: on an empty slot GetInt(id, 5) stores 5, and a later
    // GetInt(id, 9) still gives 5. The next full save writes that 5 too.
    return runtimeInts.try_emplace(id, defaultValue).first->second;
}

std::string SaveManager::GetString(SavedStrings id, std::string_view defaultValue) {
    return runtimeStrings.try_emplace(id, defaultValue).first->second;
}

std::string SaveManager::PeekString(SavedStrings id, std::string_view defaultValue) const {
    const auto found = runtimeStrings.find(id);
    return found == runtimeStrings.end() ? std::string(defaultValue) : found->second;
}

void SaveManager::SetInt(SavedInts id, int value, bool saveImmediately) {
    runtimeInts[id] = value;
    if (saveImmediately) ExtendedPlayerPrefs::SetInt(EnumName(id), value);
}

void SaveManager::SetString(SavedStrings id, std::string_view value, bool saveImmediately) {
    runtimeStrings[id] = value;
    if (saveImmediately) ExtendedPlayerPrefs::SetString(EnumName(id), value);
}

void SaveManager::OnAppQuit() {
    if (MasterManager::Initialized() && !MasterManager::ForceQuitting()) SaveToPlayerPrefs();
}
