#pragma once

// How the campaign is laid out: what the level generator writes and what the soak measures against.
namespace campaign_shape {

inline constexpr int levelsPerStage = 10;
inline constexpr int levelsPerEra = 60;
inline constexpr int stages = 36;
inline constexpr int levels = stages * levelsPerStage;

}  // namespace campaign_shape
