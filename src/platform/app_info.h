#pragma once

#include <string_view>

// What the app's package says about itself.
namespace AppInfo {

inline constexpr std::string_view name = "Marrowfield Clash";
inline constexpr std::string_view identifier = "com.marrowfield.clash";
inline constexpr int bundleVersion = 1;

std::string_view Version();

}  // namespace AppInfo
