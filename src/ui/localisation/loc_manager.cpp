/*
 * Holds the string table, the font overrides and the current language, and answers lookups from
 * them. Initialise loads the data; the language is English until the first frame, when the saved
 * or the device's language replaces it. A change of language goes through SetLanguage, which also
 * refreshes the labels.
 */
#include "ui/localisation/loc_manager.h"

#include "core/save/extended_player_prefs.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/world.h"
#include "platform/device.h"
#include "ui/localisation/loc_ids.h"
#include "ui/localisation/loc_languages_info.h"
#include "ui/localisation/ui_loc_label_base.h"

namespace {

constexpr const char* languageKey = "CurrentLanguage";

}  // namespace

void LocManager::Initialise() {
    SetInstance();
    LoadFontOverrides();
    allText = StringTable::Load();
    SetInitialised();
}

void LocManager::LoadFontOverrides() {
    std::string missing;
    for (const LocLanguages language : EnumValues<LocLanguages>()) {
        auto& fontOverride = fontOverrides.at(ToInt(language));
        fontOverride = FontOverrideScriptable::Load(language);
        // English is left out of the warning, as it is expected to do without an override.
        if (!fontOverride && language != LocLanguages::English) missing += ", " + EnumName(language);
    }
    if (!missing.empty()) Log::Warning("No FontOverride found for {}", missing);
}

void LocManager::OnFirstFrame() {
    const LocLanguages installed = GetInstalledLanguage();
    // The save holds the enum's number, so reordering LocLanguages would change what players
    // chose. A number that is no language falls back to the device's, as does a missing one.
    SetLanguage(
        EnumFromInt<LocLanguages>(ExtendedPlayerPrefs::GetInt(languageKey, ToInt(installed))).value_or(installed));
}

LocLanguages LocManager::GetInstalledLanguage() {
    return LocLanguagesInfo::SystemLangToLocLang(Device::Language()).value_or(LocLanguages::English);
}

void LocManager::SetLanguage(LocLanguages language) {
    // The table has a column for Arabic, but no screen is laid out for it.
    currentLanguage = language == LocLanguages::Arabic ? LocLanguages::English : language;
    RefreshAllLocalizedText();
}

void LocManager::SaveLanguageSelection() const {
    // Stores the language in use rather than the one asked for: after SetLanguage(Arabic) this
    // saves English.
    ExtendedPlayerPrefs::SetInt(languageKey, ToInt(currentLanguage));
    ExtendedPlayerPrefs::Save();
}

void LocManager::RefreshAllLocalizedText() {
    const Node& root = World::Current().Root();
    // A copy, for a label may make others as it shows its new text; none is destroyed before the frame ends.
    for (UILocLabelBase* label : std::vector(UILocLabelBase::Created())) {
        // Labels outside the current world's tree are passed over.
        if (label->GetNode().IsWithin(root)) label->Refresh();
    }
}

bool LocManager::IsLanguageRightToLeft(LocLanguages language) { return LocLanguagesInfo::IsRightToLeft(language); }

std::string LocManager::Get(int csvLineNo) const {
    return IsValidCSVLineNo(csvLineNo) ? allText.Text(csvLineNo, currentLanguage) : "";
}

bool LocManager::Get(int csvLineNo, std::string& output) const {
    // The output is overwritten even when the id is not in the table, so a caller can't keep a
    // default in it.
    output = Get(csvLineNo);
    return IsValidCSVLineNo(csvLineNo);
}

std::string LocManager::Get(LocIDs id, const std::vector<std::string>& substrings) const {
    return FillPlaceholders(Get(id), substrings);
}

std::string LocManager::GetWithSubstrings(LocIDs id, const std::vector<LocIDs>& substrings) const {
    std::vector<std::string> texts;
    for (const LocIDs substring : substrings) texts.push_back(Get(substring));
    return Get(id, texts);
}

// Goes to the table without the check that the other lookups make, so an id outside it throws
// instead of giving an empty text.
std::string LocManager::Get(LocIDs id, LocLanguages language) const { return allText.Text(ToInt(id), language); }

std::string LocManager::Get(std::string_view key, LocLanguages language) const {
    // Keys are the names of LocIDs, so a row can be found this way only if the enum has its name.
    const auto id = ParseEnum<LocIDs>(key);
    if (!id) throw std::invalid_argument(fmt::format("The string table has no key '{}'", key));
    return *id == LocIDs::None ? "" : Get(*id, language);
}

std::string LocManager::FillPlaceholders(std::string text, const std::vector<std::string>& substrings) {
    // "[0] of [1]" with "3" and "10" becomes "3 of 10". The strings go in one after another, so a
    // "[1]" inside the first is replaced in the next round. Markers without a string stay as they
    // are.
    for (int i = 0; i < Count(substrings); ++i) text = ReplaceAll(text, fmt::format("[{}]", i), substrings[i]);
    return text;
}

const FontOverrideScriptable* LocManager::GetOverrideFont() {
    const auto& fontOverride = Instance()->fontOverrides.at(ToInt(Instance()->currentLanguage));
    // The pointer leads into the manager's own array, so fetch it again after a change of language
    // instead of keeping it.
    return fontOverride ? &*fontOverride : nullptr;
}

std::string LocManager::GetLanguageOverrideFont() { return GetOverrideFont() ? GetOverrideFont()->font : ""; }

std::string LocManager::GetLanguageOverrideTMPFont() { return GetOverrideFont() ? GetOverrideFont()->tmpFont : ""; }
