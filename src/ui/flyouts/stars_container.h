#pragma once

#include <vector>

#include "engine/scene/component.h"

class Label;

// A rank: one star for each step, or a shield with the number once the stars have run out.
class StarsContainer final : public Component {
public:
    std::vector<Ref<Node>> stars;
    Ref<Node> starShield;
    Ref<Label> starShieldText;

    void UpdateStars(int rank);
    // The shield, or else the last star that shows.
    Node& TopMark() const;

private:
    int currentRank = 0;
};
