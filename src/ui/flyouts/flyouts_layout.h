#pragma once

#include "ui/kit/element.h"

// The layer of the flyouts, with their manager.
void BuildFlyoutsPanel(Node& panels);

// A rank as stars or a shield. Binds to a StarsContainer.
kit::Element RankStars(float starSize);
