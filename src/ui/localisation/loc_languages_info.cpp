/*
 * Maps a device's language tag to one of the game's languages. Most languages are told by the
 * first part of the tag alone; Chinese also needs a script or a region.
 */
#include "ui/localisation/loc_languages_info.h"

#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace LocLanguagesInfo {
namespace {

using enum LocLanguages;

constexpr std::pair<std::string_view, LocLanguages> byLanguageCode[] = {
    {"pt", Brazilian_Portuguese},
    {"en", English},
    {"fr", French},
    {"de", German},
    {"it", Italian},
    {"ja", Japanese},
    {"ko", Korean},
    {"ru", Russian},
    {"es", Spanish},
    {"th", Thai},
};

// A script, where the tag names one, counts before a region.
constexpr std::pair<std::string_view, LocLanguages> chineseByScriptOrRegion[] = {
    {"hans", Chinese_Simplified}, {"hant", Chinese_Traditional}, {"cn", Chinese_Simplified},
    {"sg", Chinese_Simplified},   {"tw", Chinese_Traditional},   {"hk", Chinese_Traditional},
    {"mo", Chinese_Traditional},
};

}  // namespace

bool IsRightToLeft(LocLanguages language) { return language == Arabic; }

std::optional<LocLanguages> SystemLangToLocLang(std::string_view tag) {
    // Without an encoding or a modifier the search gives npos, and the whole tag is kept.
    const std::string_view withoutEncoding = tag.substr(0, tag.find_first_of(".@"));
    const std::vector<std::string> parts = Split(ReplaceAll(ToLowerAscii(withoutEncoding), "_", "-"), '-');
    // The region does not count here, so "pt-PT" gives Brazilian_Portuguese too.
    for (const auto& [code, language] : byLanguageCode) {
        if (parts.front() == code) return language;
    }
    // The order of the table decides, not that of the tag: "zh-Hant-CN" meets "hant" before "cn"
    // and is Traditional. A bare "zh" matches nothing.
    for (const auto& [code, language] : chineseByScriptOrRegion) {
        if (parts.front() == "zh" && Includes(parts, code)) return language;
    }
    return std::nullopt;
}

}  // namespace LocLanguagesInfo
