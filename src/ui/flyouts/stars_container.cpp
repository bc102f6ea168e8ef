/*
 * Shows a rank by switching on stars or the numbered shield, and remembers it so that TopMark can
 * find the highest mark.
 */
#include "ui/flyouts/stars_container.h"

#include "engine/base/lists.h"
#include "engine/widgets/label.h"

void StarsContainer::UpdateStars(int rank) {
    currentRank = rank;
    const bool beyondStars = rank > Count(stars);
    for (int i = 0; i < Count(stars); ++i) stars[i]->SetActive(!beyondStars && i < rank);
    starShield->SetActive(beyondStars);
    if (beyondStars) starShieldText->SetNumber(rank);
}

Node& StarsContainer::TopMark() const {
    // With five stars, rank 3 gives index 2, while rank 6 asks for index 5, finds none and gets
    // the shield.
    return HasIndex(stars, currentRank - 1) ? *stars[currentRank - 1] : *starShield;
}
