/*
 * Reads the wheel from its JSON file and draws slots by weight. Load turns each entry into a
 * reward, in file order, and that order is the slot number used elsewhere. TotalChance gives the
 * upper end of the range from which SlotAt expects its draw.
 */
#include "economy/wheel/spin_wheel_data.h"

#include "engine/base/data.h"
#include "engine/base/lists.h"

namespace {

SpinWheelReward ReadSlot(const Data& data) {
    data.AllowOnly({"id", "chance", "icon", "currency", "amounts", "rarity", "rank"});
    SpinWheelReward slot{.itemID = data["id"].As<std::string>(),
                         .chance = data["chance"].As<float>(),
                         .icon = "icons/" + data["icon"].As<std::string>() + ".svg"};
    // The rarity key alone decides the type. The fields of the other type keep their defaults.
    if (data.Has("rarity")) {
        slot.rewardType = SpinWheelRewardType::Animal;
        slot.animalRarity = data["rarity"].As<AnimalRarity>();
        slot.animalRank = data.Get("rank", 1);
    } else {
        slot.currencyType = data["currency"].As<Currency>();
        slot.currencyAmounts = data["amounts"].List<int>();
    }
    return slot;
}

}  // namespace

SpinWheelData SpinWheelData::Load() {
    const Data file = Data::Load("economy/wheel.json");
    SpinWheelData wheel{.spinCurve = file["spinCurve"].As<Curve>(), .rotations = file["rotations"].As<int>()};
    for (const Data& slot : file["slots"].Items()) wheel.currencyItems.push_back(ReadSlot(slot));
    return wheel;
}

std::vector<std::string> SpinWheelData::GetAllUniqueItemIDs() const {
    std::vector<std::string> ids;
    for (const SpinWheelReward& slot : currencyItems) ids.push_back(slot.itemID);
    return ids;
}

float SpinWheelData::TotalChance() const {
    float total = 0.0f;
    for (const SpinWheelReward& slot : currencyItems) total += slot.chance;
    return total;
}

// With chances 1, 2 and 3, a draw of 2.5 falls to 1.5 and then to -0.5, which picks slot 1.
int SpinWheelData::SlotAt(float draw) const {
    for (int slot = 0; slot < Count(currencyItems); ++slot) {
        draw -= currencyItems[slot].chance;
        if (draw <= 0.0f) return slot;
    }
    // Rounding can leave a little of the draw over; the last slot takes it.
    return Count(currencyItems) - 1;
}
