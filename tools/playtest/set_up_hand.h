#pragma once

#include "playtest/line_up.h"

class TestPhone;

// The gestures of the set-up screen with its stable open: carrying a unit about, and scrolling the list to its card.
class SetUpHand {
public:
    explicit SetUpHand(TestPhone& phone) : phone(phone) {}

    // False when the unit could not be picked up.
    bool Carry(const LineUp::Move& move);
    // The game then asks whether to sell.
    bool DropOnSellTarget(const LineUp::Member& member);

private:
    bool PickUp(const LineUp::Member& member);
    bool PickUpFromGrid(const LineUp::Member& member);
    bool PickUpCard(const LineUp::Member& member);
    void Scroll(Vec2 from, float pixelsDown);
    void DropAt(Vec2 point);

    TestPhone& phone;
};
