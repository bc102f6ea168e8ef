#pragma once

#include <string>
#include <vector>

#include "army/areas/areas.h"
#include "army/catalogue/animal_rarity.h"
#include "army/catalogue/animals.h"
#include "army/catalogue/unit_types.h"
#include "army/catalogue/unit_weights.h"
#include "army/currency.h"

enum class LocIDs;

// A kind is unlocked by winning a level of the campaign, or comes only from card packs and the store.
NAMED_ENUM(AnimalUnlockConditions, Progression, CardPacks);

// The catalogue's record of one kind of unit: what the screens, the economy and the campaign know of it. How the kind
// looks and fights is in its file under data/units/.
struct UnitData {
    NAMED_MEMBER_ENUM(PreviewSize, Small, Medium, Large);

    void Init(int newId) { id = newId; }
    // Takes over what identifies another kind.
    void Init(const UnitData& unit);

    int id = 0;
    Animals animalEnum{};
    AnimalRarity rarity{};
    AreasFlags areas{};
    UnitTypes animalType{};
    UnitWeights weight{};
    int blendIndex = 0;
    std::string animalSound;

    LocIDs animalName{};
    LocIDs animalDescription{};
    LocIDs animalStoreDescription{};
    std::string portrait;  // This and the other pictures are sprite names.
    std::string infoBackground;
    PreviewSize previewSize{};
    bool isPreviewTilted = false;
    bool isNew = false;

    AnimalUnlockConditions unlockCondition{};
    LocIDs unlockDescription{};
    int levelUnlockedAt = 0;
    int relativeProbability = 0;
    std::vector<CurrencyAndType> sellRewards;  // By rank, from 1.

    int rankPerkUnlockedAt = 0;
    LocIDs perkName{};
    LocIDs perkDescription{};
    std::string perkIcon;
    bool perkComingSoon = false;

    bool canBeBoss = false;
    float bossSizeMultiplier = 1.0f;
    std::vector<LocIDs> bossNames;
};
