#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/manager.h"
#include "ui/localisation/font_override_scriptable.h"
#include "ui/localisation/string_table.h"

enum class LocIDs;

// Gives out the game's texts in the player's language: the one they chose, or else their device's.
class LocManager final : public ManagerBase<LocManager> {
public:
    enum class FontStyles { Normal, Stroked, Underlined };

    // Throws when the string table is missing or broken.
    void Initialise() override;

    LocLanguages CurrentLanguage() const { return currentLanguage; }
    static LocLanguages GetInstalledLanguage();
    // Every label follows at once. The choice lasts until the game is closed, unless it is saved.
    void SetLanguage(LocLanguages language);
    void SaveLanguageSelection() const;
    static void RefreshAllLocalizedText();
    bool IsLanguageRightToLeft() const { return IsLanguageRightToLeft(currentLanguage); }
    static bool IsLanguageRightToLeft(LocLanguages language);

    bool IsValidCSVLineNo(int csvLineNo) const { return allText.Has(csvLineNo); }
    // Empty for an id outside the table.
    std::string Get(int csvLineNo) const;
    std::string Get(LocIDs id) const { return Get(ToInt(id)); }
    // False, with an empty text, for an id outside the table.
    bool Get(int csvLineNo, std::string& output) const;
    bool Get(LocIDs id, std::string& output) const { return Get(ToInt(id), output); }
    std::string Get(LocIDs id, const std::vector<std::string>& substrings) const;
    std::string GetWithSubstrings(LocIDs id, const std::vector<std::string>& substrings) const {
        return Get(id, substrings);
    }
    std::string GetWithSubstrings(LocIDs id, const std::vector<LocIDs>& substrings) const;
    // These throw for an id, or a key, that the table lacks.
    std::string Get(LocIDs id, LocLanguages language) const;
    std::string Get(std::string_view key) const { return Get(key, currentLanguage); }
    std::string Get(std::string_view key, LocLanguages language) const;
    // Marks a text as one that is looked up elsewhere.
    static std::string GetLater(std::string input) { return input; }

    // Replaces "[0]" by the first string, then "[1]" by the second, and so on.
    static std::string FillPlaceholders(std::string text, const std::vector<std::string>& substrings);

    // Of the current language; null or empty when it has none.
    static const FontOverrideScriptable* GetOverrideFont();
    static std::string GetLanguageOverrideFont();
    static std::string GetLanguageOverrideTMPFont();

private:
    void OnFirstFrame() override;
    void LoadFontOverrides();

    std::array<std::optional<FontOverrideScriptable>, StringTable::languageCount> fontOverrides;
    StringTable allText;
    LocLanguages currentLanguage = LocLanguages::English;
};
