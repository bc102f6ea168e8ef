/*
 * Keeps the saved game as one table in memory, which is stored as JSON text under a single key of
 * the device's preferences. The table is loaded on first need. Reads try it first and then the
 * device's own entries, while the setters change only the table, so nothing they write lasts until
 * Save. Load falls back to the backup, and then to an empty table, when the stored text is
 * damaged.
 */
#include "core/save/extended_player_prefs.h"

#include "core/save/player_prefs_value_handler.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "platform/preferences.h"

namespace ExtendedPlayerPrefs {
namespace {

struct SavedGame {
    std::optional<ValueTable> values;
};

std::optional<ValueTable>& ValuesIfLoaded() { return World::Get<SavedGame>().values; }

ValueTable& Values() {
    // Load leaves a table behind even when the data is damaged, so the dereference below holds.
    // Load itself must use ValuesIfLoaded, since calling Values there would recurse.
    if (!ValuesIfLoaded()) Load();
    return *ValuesIfLoaded();
}

// The saved object among a device's preferences. Empty when it is damaged; a device that has none yet is not.
std::optional<ValueTable> SavedObjectOf(const ValueTable& device) {
    const auto text = device.Text(SavedValueKey);
    if (!device.Has(SavedValueKey) || text == "") return ValueTable();
    // An entry that is not text counts as damage, just like text that does not parse.
    return text ? ValueTable::Parse(*text) : std::nullopt;
}

template <class T>
using Reader = std::optional<T> (ValueTable::*)(std::string_view) const;

template <class T>
std::optional<T> ReadOrDiscard(ValueTable& table, std::string_view key, Reader<T> read) {
    auto value = (table.*read)(key);
    // No value although the key exists means the wrong kind, such as text where a number is read.
    // Erasing it lets Find go on to the device's entry, and keeps the error from being logged at
    // every read.
    if (!value && table.Has(key)) {
        Log::Error("[ExtendedPlayerPrefs] The saved value of {} is of the wrong kind; using the default", key);
        Preferences::Instance().ReportDamage();
        table.Erase(key);
    }
    return value;
}

template <class T, class Writer>
std::optional<T> Find(std::string_view key, Reader<T> read, Writer write) {
    if (auto value = ReadOrDiscard(Values(), key, read)) return value;
    auto plain = ReadOrDiscard(Preferences::Instance(), key, read);
    // Copies a value found only on the device into the table, so later reads find it there and the
    // next Save includes it. The device's entry stays.
    if (plain) (Values().*write)(key, *plain);
    return plain;
}

}  // namespace

std::optional<int> FindInt(std::string_view key) { return Find(key, &ValueTable::Int, &ValueTable::SetInt); }
std::optional<std::string> FindString(std::string_view key) {
    return Find(key, &ValueTable::Text, &ValueTable::SetText);
}

int GetInt(std::string_view key, int defaultValue) { return FindInt(key).value_or(defaultValue); }

float GetFloat(std::string_view key, float defaultValue) {
    return Find(key, &ValueTable::Float, &ValueTable::SetFloat).value_or(defaultValue);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return FindString(key).value_or(std::string(defaultValue));
}

void SetInt(std::string_view key, int value) { Values().SetInt(key, value); }
void SetFloat(std::string_view key, float value) { Values().SetFloat(key, value); }
void SetString(std::string_view key, std::string_view value) { Values().SetText(key, value); }

bool HasKey(std::string_view key) { return Values().Has(key) || Preferences::Instance().Has(key); }

void DeleteKey(std::string_view key) {
    Values().Erase(key);
    // Both places must be cleared, or Find would bring the deleted value back from the device.
    Preferences::Instance().Erase(key);
}

void DeleteAll() {
    // A table that is not loaded needs no clearing: a later Load reads the emptied preferences.
    if (ValuesIfLoaded()) Values().Clear();
    Preferences::Instance().Clear();
}

void Save() {
    // Stamped before the table is serialised, so that the time is part of the saved text. Values()
    // also loads the table if nothing has yet; otherwise there would be none to serialise.
    Values().SetInt(TimeLastSavedKey, Time::UtcNow().UnixSeconds());
    Preferences::Instance().SetText(SavedValueKey, SerialisePlayerPrefs());
    // The values kept beside the saved game go in the same write, so that a power cut keeps both or neither: a product
    // bought once has its delivered flag there, and its goods in the saved game.
    PlayerPrefsValueHandler::StageAllDirtyPlayerPrefs();
    Preferences::Instance().Save();
}

void Load() {
    Preferences& device = Preferences::Instance();
    auto values = SavedObjectOf(device);
    if (!values) {
        // Only the saved game is taken from the backup; the device's other entries stay as they
        // are.
        if (const auto backup = device.ReadBackup()) values = SavedObjectOf(*backup);
        Log::Error("[ExtendedPlayerPrefs] The saved game is damaged; {}",
                   values ? "using the last good save" : "starting afresh");
        device.ReportDamage();
        // Anything may write the device's preferences before the next save, and must not write the damage back.
        device.SetText(SavedValueKey, values ? values->ToJson() : "");
    }
    // Replaces the whole table, so changes made since the last Save are lost if this is called
    // again.
    ValuesIfLoaded() = values.value_or(ValueTable());
}

DateTime GetTimeLastSaved() {
    // A game that was never saved gives 0, which is the Unix epoch.
    const std::int64_t seconds = Find(TimeLastSavedKey, &ValueTable::Int64, &ValueTable::SetInt).value_or(0);
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

// Does not load the table by itself, unlike the getters.
std::string SerialisePlayerPrefs() { return ValuesIfLoaded() ? Values().ToJson() : ""; }

std::vector<std::uint8_t> SerialisePlayerPrefsToData() {
    const std::string text = SerialisePlayerPrefs();
    return {text.begin(), text.end()};
}

bool DeserialisePlayerPrefs(std::string_view text) {
    const auto values = DeserialiseToDictionary(text);
    // Text that does not parse still replaces the current table, with an empty one, and the result
    // is false. DeserialiseToDictionary parses without touching the table.
    ValuesIfLoaded() = values.value_or(ValueTable());
    return values.has_value();
}

std::optional<ValueTable> DeserialiseToDictionary(std::string_view text) { return ValueTable::Parse(text); }

}  // namespace ExtendedPlayerPrefs
