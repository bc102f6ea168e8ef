#pragma once

#include <string_view>

// The build's stamp, which the settings screen shows. The version also names the downloaded level data.
namespace CurrentBundleVersion {

inline constexpr std::string_view Version = "0.3.1";
inline constexpr std::string_view BuildDate = "2023-01-13 15:05";

}  // namespace CurrentBundleVersion
