#pragma once

#include <vector>

#include "engine/scene/component.h"

class Image;
class Label;
class StarsContainer;
class UILocLabelBase;
struct UnitData;

// A unit's card: its portrait and name on the colour of its rarity, or its silhouette while the kind is locked.
class UI_AnimalTileCollection final : public Component {
public:
    static constexpr int locked = -1;  // As an amount owned.

    // A card may lack any of these.
    Ref<Image> background;
    Ref<Image> iconActive;
    Ref<UILocLabelBase> nameText;
    Ref<Label> amount;
    Ref<StarsContainer> stars;
    Ref<UILocLabelBase> rarityText;
    std::vector<Ref<Image>> rarityLights;  // Take the colour of the rarity.
    Ref<Node> lockedContainer;
    Ref<Image> lockedBackground;
    Ref<Image> iconLocked;
    Ref<UILocLabelBase> nameLocked;
    int portraitPixels = 256;

    void Initialise(int animalId, int owned = 0, int rank = 1);
    void UpdateInfo(int owned);
    void UpdateStars() const;
    // A locked card tells how to unlock it instead.
    void OpenDetails() const;

    const UnitData* CurrentAnimal() const { return currentAnimal; }
    int CurrentRank() const { return currentAnimalRank; }
    bool IsLocked() const { return amountOwned == locked; }

private:
    const UnitData* currentAnimal = nullptr;
    int amountOwned = 0;
    int currentAnimalRank = 1;
};
