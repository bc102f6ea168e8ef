#pragma once

#include <span>
#include <vector>

#include "army/catalogue/animals.h"
#include "army/currency.h"
#include "core/save/saved_slots.h"
#include "economy/store/screens/sale_state.h"
#include "engine/base/date_time.h"
#include "engine/scene/component.h"

class Image;
class SaleBadges;
class UILocLabelBase;
struct UnitData;

// The tile of one of the day's two offers: a unit of a known kind, which can be bought any number of times until
// midnight.
class UI_FeaturedUnit final : public Component {
public:
    // Artwork that stands in for the portrait of one kind.
    struct BespokeAnimalContainer {
        Animals type{};
        Ref<Node> container;
    };

    bool isNew = false;  // The new release, and not the daily deal.
    Ref<UILocLabelBase> priceText;
    Ref<UILocLabelBase> animalName;
    Ref<UILocLabelBase> animalDescription;
    Ref<UILocLabelBase> refreshTime;
    Ref<Node> portraitParent;
    Ref<Image> animalImage;
    std::vector<Ref<Node>> backgrounds;  // By AnimalRarity.
    std::vector<BespokeAnimalContainer> bespokeAnimals;
    Ref<SaleBadges> badges;

    // False when there is no such kind.
    bool Initialise(int animalID, int rank, const SaleState& state);
    // Draws another kind, and saves it.
    void Randomize(const SaleState& state, std::span<const int> avoid);
    int SavedAnimalID() const;  // -1 for none.
    void Buy() const;

    static bool IsAnimalValid(const UnitData* unit) { return unit != nullptr; }

private:
    static constexpr Currency costType = Currency::Gems;

    void OnFrame() override;

    SavedInts Slot() const { return isNew ? SavedInts::NewAnimalID : SavedInts::FeaturedAnimalID; }
    void ShowArtwork(const UnitData& unit) const;
    void PurchaseSuccessfullCallback() const;

    int cost = 0;
    int currentAnimalID = -1;
    int currentRank = 1;
    DateTime endTime;
};
