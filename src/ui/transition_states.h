#pragma once

#include <string_view>

// The animator states through which every panel and popup, and the layer that darkens the screen, comes and goes. "On"
// runs into "OnIdle" and "Off" into "OffIdle"; leaving "On" or "Off" is what tells a manager that the move is over.
namespace TransitionStates {

inline constexpr std::string_view on = "On";
inline constexpr std::string_view onIdle = "OnIdle";
inline constexpr std::string_view off = "Off";
inline constexpr std::string_view offIdle = "OffIdle";

}  // namespace TransitionStates
