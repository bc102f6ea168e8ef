#pragma once

#include <span>

#include "army/catalogue/animal_rarity.h"
#include "engine/scene/node.h"

enum class LocIDs;

// How the screens present a unit's rarity.

LocIDs RarityName(AnimalRarity rarity);
// The sound of a card turning over, with a fanfare for the rare ones.
void PlayRevealSound(AnimalRarity rarity);
// Of one backing for each rarity.
void ShowOnlyBacking(std::span<const Ref<Node>> backings, AnimalRarity rarity);
