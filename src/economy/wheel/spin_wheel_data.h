#pragma once

#include "economy/wheel/spin_wheel_reward.h"
#include "engine/base/curve.h"

// The wheel's slots and the way it turns, from economy/wheel.json.
struct SpinWheelData {
    static SpinWheelData Load();

    std::vector<std::string> GetAllUniqueItemIDs() const;
    float TotalChance() const;
    // The slot that a draw between 0 and the total lands on; -1 without slots.
    int SlotAt(float draw) const;
    // Degrees.
    float SlotSize() const { return 360.0f / static_cast<float>(currencyItems.size()); }
    // How far anticlockwise from the pointer the middle of a slot is painted.
    float AngleOf(int slot) const { return SlotSize() * (static_cast<float>(slot) - 0.5f); }

    std::vector<SpinWheelReward> currencyItems;
    Curve spinCurve;    // From seconds to the share of the way.
    int rotations = 2;  // Whole turns before the stop.
};
