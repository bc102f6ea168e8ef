#pragma once

#include <string>

#include "orchestra.h"

// A piece of music, as one seamless turn of its loop. docs/sound.md has the notation.
Waveform RenderScore(const std::string& assetPath, Orchestra& orchestra);
