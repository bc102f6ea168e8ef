#pragma once

#include "engine/base/random_generator.h"
#include "orchestra.h"
#include "words.h"

// The ingredients of a recipe, each from one line. docs/sound.md lists them.

// "saw 400>120 .3": an oscillator or a noise whose pitch sweeps, under an envelope.
Waveform Synthesise(const Words& line, RandomGenerator& random);
// "play 11 C5 E5 G5": a few notes on one instrument.
Waveform PlayPhrase(const Words& line, Orchestra& orchestra);
