#pragma once

#include "army/catalogue/animal_rarity.h"
#include "engine/base/data.h"

// Reads a list with one entry for each AnimalRarity.
template <class T = int>
std::vector<T> ReadByRarity(const Data& list) {
    if (list.Size() != EnumCount<AnimalRarity>()) list.Fail("expected one entry for each rarity");
    return list.List<T>();
}
