/*
 * Names the card pack types, Basic and Super, as an enum.
 */
#pragma once

#include "engine/base/named_enum.h"

NAMED_ENUM(CardPackTypes, Basic, Super);
