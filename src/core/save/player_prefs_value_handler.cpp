/*
 * Tracks the handlers in a registry that the world holds: a handler enters it on construction, and
 * the static getters and setters look it up by key or make one on demand. A changed value waits in
 * its handler, which stands in the dirty list until a save passes it to the device's store;
 * writing that store to the disk is a separate last step.
 */
#include "core/save/player_prefs_value_handler.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "platform/preferences.h"

namespace {

using Handler = PlayerPrefsValueHandler;

// The first two lists do not own their handlers, and their entries turn null when a handler dies.
// The third owns those that GetOrAddHandler made.
struct Registry {
    std::vector<Ref<Handler>> all;
    std::vector<Ref<Handler>> dirty;
    std::vector<std::unique_ptr<Handler>> madeOnDemand;
};

// Drops the entries of destroyed handlers at each call, so callers may use what they get without a
// null test.
std::vector<Ref<Handler>>& LiveHandlers() {
    auto& all = World::Get<Registry>().all;
    std::erase(all, nullptr);
    return all;
}

// The pointer names a virtual method, so the call reaches the typed handler.
std::vector<PrefDetails> Describe(PrefValue (Handler::*read)() const) {
    std::vector<PrefDetails> details;
    for (const auto& handler : LiveHandlers()) details.push_back({handler->PlayerPrefKey(), (*handler.*read)()});
    return details;
}

std::string TextOf(const PrefValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return BoolText(*flag);
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

}  // namespace

Handler::PlayerPrefsValueHandler(std::string key) : key(std::move(key)) { LiveHandlers().emplace_back(this); }

// The derived part, which holds the value, is already gone here, so a pending change can be
// reported but no longer written.
Handler::~PlayerPrefsValueHandler() {
    if (!dirty) return;
    Log::Error(
        "PlayerPrefsValueHandler handling PlayerPref [{}] has been destroyed before it could save itself to the "
        "PlayerPrefs. Was this intentional?",
        key);
}

bool Handler::Save() { return SaveInternal() == SaveResult::Saved && Preferences::Instance().Save(); }

SaveResult Handler::SaveInternal() {
    // A handler saved on its own stays in the dirty list; with its flag cleared, the next pass
    // over that list gets NotModified from it.
    if (!std::exchange(dirty, false)) return SaveResult::NotModified;
    HandlePrefSet(GetCurrentValue());
    return SaveResult::Saved;
}

std::string Handler::GetPrefValueAsString() const { return TextOf(GetPrefValue()); }
std::string Handler::GetCurrentValueAsString() const { return TextOf(GetCurrentValue()); }

bool Handler::SaveAllDirtyPlayerPrefs() { return StageAllDirtyPlayerPrefs() && Preferences::Instance().Save(); }

bool Handler::StageAllDirtyPlayerPrefs() {
    bool changed = false;
    // The list is emptied before the pass, so a handler marked meanwhile goes into the next one.
    // Entries may be null, since this list is not purged.
    for (const auto& handler : std::exchange(World::Get<Registry>().dirty, {})) {
        if (handler && handler->SaveInternal() == SaveResult::Saved) changed = true;
    }
    return changed;
}

std::vector<PrefDetails> Handler::GetSavedPlayerPrefs() { return Describe(&Handler::GetPrefValue); }
std::vector<PrefDetails> Handler::GetCurrentPlayerPrefsValues() { return Describe(&Handler::GetCurrentValue); }
bool Handler::HasKey(std::string_view key) { return Preferences::Instance().Has(key); }

// The default counts only when the call makes the handler: after GetInt(key, 3) for a value the
// device lacks, GetInt(key, 5) still gives 3. A key must keep to one type, because GetOrAddHandler
// answers an empty Ref for another.
bool Handler::GetBool(std::string_view key, bool defaultValue) { return GetOrAddHandler(key, defaultValue)->Value(); }
int Handler::GetInt(std::string_view key, int defaultValue) { return GetOrAddHandler(key, defaultValue)->Value(); }
float Handler::GetFloat(std::string_view key, float defaultValue) {
    return GetOrAddHandler(key, defaultValue)->Value();
}
std::string Handler::GetString(std::string_view key, std::string defaultValue) {
    return GetOrAddHandler(key, std::move(defaultValue))->Value();
}

void Handler::SetBool(std::string_view key, bool value) { GetOrAddHandler<bool>(key)->SetValue(value); }
void Handler::SetInt(std::string_view key, int value) { GetOrAddHandler<int>(key)->SetValue(value); }
void Handler::SetFloat(std::string_view key, float value) { GetOrAddHandler<float>(key)->SetValue(value); }
void Handler::SetString(std::string_view key, std::string value) {
    GetOrAddHandler<std::string>(key)->SetValue(std::move(value));
}

void Handler::MarkDirty() {
    dirty = true;
    auto& pending = World::Get<Registry>().dirty;
    // The flag alone cannot tell whether the handler is listed, as its own Save clears the one and
    // not the other.
    if (!Includes(pending, Ref(this))) pending.emplace_back(this);
}

PrefValue Handler::HandlePrefGet(const PrefValue& fallback) const {
    const Preferences& device = Preferences::Instance();
    // A bool is kept as an integer: 0 reads as false, any other number, such as 2, as true.
    if (const bool* flag = std::get_if<bool>(&fallback)) return device.Int(key).value_or(*flag) != 0;
    if (const int* integer = std::get_if<int>(&fallback)) return device.Int(key).value_or(*integer);
    if (const float* number = std::get_if<float>(&fallback)) return device.Float(key).value_or(*number);
    return device.Text(key).value_or(std::get<std::string>(fallback));
}

// The variant holds one alternative, so at most one of these tests succeeds.
void Handler::HandlePrefSet(const PrefValue& value) const {
    Preferences& device = Preferences::Instance();
    if (const bool* flag = std::get_if<bool>(&value)) device.SetInt(key, *flag ? 1 : 0);
    if (const int* integer = std::get_if<int>(&value)) device.SetInt(key, *integer);
    if (const float* number = std::get_if<float>(&value)) device.SetFloat(key, *number);
    if (const auto* text = std::get_if<std::string>(&value)) device.SetText(key, *text);
}

// Finds handlers made elsewhere as well as those made on demand; if two share a key, the one
// registered first answers.
Ref<Handler> Handler::Find(std::string_view key) {
    for (const auto& handler : LiveHandlers()) {
        if (handler->key == key) return handler;
    }
    return nullptr;
}

// Takes ownership only, since the constructor has already listed the handler.
void Handler::Adopt(std::unique_ptr<Handler> handler) {
    World::Get<Registry>().madeOnDemand.push_back(std::move(handler));
}
