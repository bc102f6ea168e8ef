#pragma once

#include "army/catalogue/animals.h"

// Units of one kind and rank that a bundle grants.
struct AnimalRewardContainer {
    Animals name = Animals::Caveman;
    int rank = 1;
    int quantity = 1;
};
