/*
 * Copies the identity, name, description, draw weight and portrait of another record, leaving
 * every remaining field as it was.
 */
#include "army/catalogue/unit_data.h"

void UnitData::Init(const UnitData& unit) {
    id = unit.id;
    animalEnum = unit.animalEnum;
    rarity = unit.rarity;
    animalName = unit.animalName;
    animalDescription = unit.animalDescription;
    relativeProbability = unit.relativeProbability;
    portrait = unit.portrait;
}
