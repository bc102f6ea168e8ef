/*
 * Keeps one catalogue of keyed settings, each with a fallback and a current value, and answers the
 * static getters from it. On creation the manager subscribes to RemoteConfig, takes over the
 * values it has already, and then asks for new ones. Both of its events copy the values into the
 * catalogue again, log them and mark the manager as initialised. Between those updates the getters
 * return the copies and do not ask RemoteConfig.
 */
#include "services/remote/remote_settings_manager.h"

#include "engine/base/data.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "platform/app_info.h"
#include "platform/remote_config.h"
#include "services/remote/remote_date.h"

namespace {

// The fallback is kept apart from the current value, so that each Update offers RemoteConfig the
// original one and not the previous answer.
template <class T>
struct RemoteSettingObject {
    std::string key;
    T defaultValue{};
    T currentValue{};
};

// A list of numbers or booleans, kept both as the text received and as the numbers parsed from it.
struct RemoteSettingsCompositeObject {
    std::string key;
    std::string defaultInputString;
    int defaultValue = 0;  // For an index past the end.
    std::string currentInputString;
    std::vector<int> currentValues;
};

// Fills in the key and the fallback only; currentValue stays empty until Update runs.
template <class T>
std::vector<RemoteSettingObject<T>> ReadEntries(const Data& object) {
    std::vector<RemoteSettingObject<T>> entries;
    for (const auto& [key, value] : object.Members()) entries.push_back({key, value.template As<T>()});
    return entries;
}

// Parses the list afresh, and must clear it first or each update would append to the last. The
// parser has to return a number even for an unreadable item, so that later items keep their index:
// as integers, "5,x,7" becomes 5, 0, 7.
void Refresh(RemoteSettingsCompositeObject& list, int (*parse)(std::string_view)) {
    list.currentInputString = RemoteConfig::GetString(list.key, list.defaultInputString);
    list.currentValues.clear();
    for (const std::string& item : Split(list.currentInputString, ',')) list.currentValues.push_back(parse(item));
}

// All settings by kind. The constructor reads the keys and fallbacks and ends with an Update, so a
// finished catalogue has its current values filled in.
struct Catalogue {
    Catalogue() {
        const Data file = Data::Load("services/remote_settings.json");
        bools = ReadEntries<bool>(file["bools"]);
        floats = ReadEntries<float>(file["floats"]);
        ints = ReadEntries<int>(file["ints"]);
        strings = ReadEntries<std::string>(file["strings"]);
        // Has to come before Update, which passes these fallbacks on as they are.
        for (auto& text : strings) text.defaultValue = ReplaceAll(text.defaultValue, "{version}", AppInfo::Version());
        // Dates have just a key in the file, so their fallback is a default-constructed DateTime.
        for (const std::string& key : file["dates"].List<std::string>()) dates.push_back({key});
        // No number for an index past the end is given here, so it stays 0 and reads as false.
        for (const auto& [key, list] : file["boolLists"].Members()) boolLists.push_back({key, list.As<std::string>()});
        for (const auto& [key, list] : file["intLists"].Members()) {
            intLists.push_back({key, list["list"].As<std::string>(), list["beyond"].As<int>()});
        }
        Update();
    }

    // Rewrites the current values in place. The set of entries does not change after construction,
    // so a key that is not in the file is never picked up from RemoteConfig.
    void Update() {
        for (auto& entry : bools) entry.currentValue = RemoteConfig::GetBool(entry.key, entry.defaultValue);
        for (auto& entry : floats) entry.currentValue = RemoteConfig::GetFloat(entry.key, entry.defaultValue);
        for (auto& entry : ints) entry.currentValue = RemoteConfig::GetInt(entry.key, entry.defaultValue);
        for (auto& entry : strings) entry.currentValue = RemoteConfig::GetString(entry.key, entry.defaultValue);
        for (auto& entry : dates) {
            const std::string text = RemoteConfig::GetString(entry.key, "");
            // No text gives the fallback, whereas text that cannot be read as a date gives the
            // earliest one.
            entry.currentValue =
                text.empty() ? entry.defaultValue : ParseRemoteDate(text).value_or(DateTime::Earliest());
        }
        // ParseBool may have no answer, and comparing with true counts that as 0 along with false.
        for (auto& list : boolLists)
            Refresh(list, [](std::string_view item) { return ParseBool(item) == true ? 1 : 0; });
        for (auto& list : intLists) Refresh(list, [](std::string_view item) { return ParseInt(item).value_or(0); });
    }

    std::vector<RemoteSettingObject<bool>> bools;
    std::vector<RemoteSettingObject<float>> floats;
    std::vector<RemoteSettingObject<int>> ints;
    std::vector<RemoteSettingObject<std::string>> strings;
    std::vector<RemoteSettingObject<DateTime>> dates;
    std::vector<RemoteSettingsCompositeObject> boolLists;
    std::vector<RemoteSettingsCompositeObject> intLists;
};

// The catalogue belongs to the World and not to the manager, which lets the static getters work
// without an instance.
Catalogue& Remote() { return World::Get<Catalogue>(); }

// Searches in order, so the first of two equal keys wins. The pointer is into the vector and holds
// only as long as no entry is added or removed.
template <class Entry>
const Entry* Find(const std::vector<Entry>& entries, std::string_view key) {
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return found == entries.end() ? nullptr : &*found;
}

// The neutral value is for an unknown key. A known key gives its current value, even where that is
// merely the fallback from the file.
template <class T>
T Read(const std::vector<RemoteSettingObject<T>>& entries, std::string_view key, std::string_view kind,
       T neutral = {}) {
    if (const auto* entry = Find(entries, key)) return entry->currentValue;
    Log::Error("[RemoteSettingsManager] Could not find {} value for {}", kind, key);
    return neutral;
}

// Two failures have different results: an unknown list gives 0, and an index outside a known list
// gives that list's own default.
int ReadElement(const std::vector<RemoteSettingsCompositeObject>& lists, std::string_view key, int index,
                std::string_view indexErrorEnding) {
    const auto* list = Find(lists, key);
    if (!list) {
        Log::Error("[RemoteSettingsManager] Could not find int composite value for {}", key);
        return 0;
    }
    if (HasIndex(list->currentValues, index)) return list->currentValues[index];
    Log::Error("[RemoteSettingsManager] Index not in composite value {}{}", key, indexErrorEnding);
    return list->defaultValue;
}

}  // namespace

// Subscribes before fetching, so that an answer cannot arrive unheard, and updates in between so
// that the getters have values while the fetch runs.
void RemoteSettingsManager::OnCreate() {
    RemoteConfig::Completed().Subscribe(this, [this](bool fromServer, bool changed, int /*serverResponse*/) {
        RemoteSettingsCompleted(fromServer, changed);
    });
    RemoteConfig::Updated().Subscribe(this, [this] { RemoteSettingsUpdated(); });
    UpdateSettings();
    RemoteConfig::Fetch();
}

// Does not mark the manager as initialised; that waits for one of the two RemoteConfig events.
void RemoteSettingsManager::Initialise() { SetInstance(); }

bool RemoteSettingsManager::GetBool(std::string_view key) { return Read(Remote().bools, key, "bool"); }

// The argument counts only for a key that is not in the catalogue. If the file gives 3 for a key
// and nothing remote replaces it, a call with 5 still returns 3.
int RemoteSettingsManager::GetInt(std::string_view key, int defaultValue) {
    return Read(Remote().ints, key, "int", defaultValue);
}

float RemoteSettingsManager::GetFloat(std::string_view key) { return Read(Remote().floats, key, "float"); }

std::string RemoteSettingsManager::GetString(std::string_view key) { return Read(Remote().strings, key, "string"); }

DateTime RemoteSettingsManager::GetDateTime(std::string_view key) { return Read(Remote().dates, key, "date"); }

int RemoteSettingsManager::GetCompositeInt(std::string_view key, int index) {
    return ReadElement(Remote().intLists, key, index, ", returning default");
}

bool RemoteSettingsManager::GetCompositeBool(std::string_view key, int index) {
    return ReadElement(Remote().boolLists, key, index, "") != 0;
}

// Returns a copy. An unknown key gives nothing, which a caller can tell from a list that is known.
std::optional<std::vector<int>> RemoteSettingsManager::GetCompositeValues(std::string_view key) {
    if (const auto* list = Find(Remote().intLists, key)) return list->currentValues;
    if (const auto* list = Find(Remote().boolLists, key)) return list->currentValues;
    Log::Error("[RemoteSettingsManager] Could not find composite values for {}", key);
    return std::nullopt;
}

// Passing notSet as the fallback makes an unknown key give the authored number too. A remote 0 is
// a real value and is returned, but -1 can never be a remote result.
int RemoteSettingsManager::IntOr(std::string_view key, int authored) {
    const int remote = GetInt(key, notSet);
    return remote == notSet ? authored : remote;
}

// An index past the end reads as the list's "beyond" number, so a "beyond" of -1 keeps the
// authored value for those elements.
int RemoteSettingsManager::CompositeIntOr(std::string_view key, int index, int authored) {
    const int remote = GetCompositeInt(key, index);
    return remote == notSet ? authored : remote;
}

bool RemoteSettingsManager::ListHolds(std::string_view list, std::string_view item) {
    // An empty item is refused at once, since it would otherwise match the gap in a text such as
    // "a,,b".
    return !item.empty() && std::ranges::any_of(Split(list, ','), [item](const std::string& listed) {
        return EqualsIgnoringCase(Trim(listed), item);
    });
}

void RemoteSettingsManager::UpdateSettings() { Remote().Update(); }

std::string RemoteSettingsManager::DebugString() {
    std::string text = "\n\n RemoteBools \n";
    const auto line = [&text](const std::string& key, const auto& value) {
        text += fmt::format("{}:{}\n", key, value);
    };
    for (const auto& entry : Remote().bools) line(entry.key, BoolText(entry.currentValue));
    text += "\n\n RemoteFloats \n";
    for (const auto& entry : Remote().floats) line(entry.key, FloatText(entry.currentValue));
    text += "\n\n RemoteInts \n";
    for (const auto& entry : Remote().ints) line(entry.key, entry.currentValue);
    text += "\n\n RemoteStrings \n";
    for (const auto& entry : Remote().strings) line(entry.key, entry.currentValue);
    text += "\n\n RemoteCompositeBools";
    // Lists are shown as the text received, where an unreadable item is still visible; the parsed
    // numbers would show it as 0.
    for (const auto& list : Remote().boolLists) line(list.key, list.currentInputString);
    text += "\n\n RemoteCompositeInts";
    for (const auto& list : Remote().intLists) line(list.key, list.currentInputString);
    return text;
}

// The values are taken over before the manager counts as initialised, so whoever waits for that
// reads the new ones.
void RemoteSettingsManager::RemoteSettingsCompleted(bool wasUpdatedFromServer, bool settingsChanged) {
    UpdateSettings();
    Log::Info("Remote Settings Completed. Was updated from server: {}, Settings Changed: {}, \n{}",
              BoolText(wasUpdatedFromServer), BoolText(settingsChanged), DebugString());
    SetInitialised();
}

// Marks the manager as initialised as well, so either event is enough on its own.
void RemoteSettingsManager::RemoteSettingsUpdated() {
    UpdateSettings();
    Log::Info("Remote Settings Updated. {}", DebugString());
    SetInitialised();
}
