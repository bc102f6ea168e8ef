/*
 * Names the kinds of thing that a reward can be.
 */
#pragma once

#include "engine/base/named_enum.h"

NAMED_ENUM(RewardTypes, Card, Chest, CardPack, Currency);
