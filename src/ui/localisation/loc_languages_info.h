#pragma once

#include <optional>
#include <string_view>

#include "ui/localisation/loc_languages.h"

namespace LocLanguagesInfo {

bool IsRightToLeft(LocLanguages language);
// The game's language for a device's, given as a tag such as "pt-BR", "zh_TW.UTF-8" or "zh-Hans".
std::optional<LocLanguages> SystemLangToLocLang(std::string_view tag);

}  // namespace LocLanguagesInfo
