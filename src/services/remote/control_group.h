#pragma once

#include "engine/base/named_enum.h"

// The group that a test puts a player in. A is the regular game, and the group of anyone who was never placed.
NAMED_ENUM(ControlGroup, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z);

// Reads a group's capital letter, or its number from 0 to 25.
std::optional<ControlGroup> ParseControlGroup(std::string_view text);
