/*
 * Names three rarities, listed from Normal up to Legendary.
 */
#pragma once

#include "engine/base/named_enum.h"

NAMED_ENUM(AnimalRarity, Normal, Epic, Legendary);
