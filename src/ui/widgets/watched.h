#pragma once

#include "engine/scene/component.h"

// Marks the piece of a screen that the player has come to look at, such as the prize that a reveal shows. What only
// passes over the screen, like a mission notice, keeps off it and everything below it, as it keeps off texts and
// controls.
class Watched final : public Component {};
