/*
 * Swaps a test value into the device's plain preference for the chosen slot and keeps the former
 * one for restoring; each edit replaces what was kept, so a second edit must wait for the restore.
 */
#include "core/save/player_prefs_editor.h"

#include "platform/preferences.h"

void PlayerPrefsEditor::EditPrefsString() {
    cachedValue = Preferences::Instance().Text(EnumName(prefsName)).value_or("");
    Preferences::Instance().SetText(EnumName(prefsName), newValue);
}

void PlayerPrefsEditor::RestorPrefsString() const { Preferences::Instance().SetText(EnumName(prefsName), cachedValue); }

void PlayerPrefsEditor::EditPrefsInt() {
    cachedIntValue = Preferences::Instance().Int(EnumName(prefsIntName)).value_or(0);
    Preferences::Instance().SetInt(EnumName(prefsIntName), newIntValue);
}

void PlayerPrefsEditor::RestorPrefsSInt() const {
    Preferences::Instance().SetInt(EnumName(prefsIntName), cachedIntValue);
}
