/*
 * Names the states that a unit can be put in.
 */
#pragma once

#include "engine/base/named_enum.h"

NAMED_ENUM(AnimalStates, Idle, Moving, Attacking, UsingSpecial, GettingKnockedBack, Stunned);
