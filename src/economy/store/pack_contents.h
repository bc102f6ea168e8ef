#pragma once

#include <string>
#include <vector>

struct PremiumPack;

// What a starter or premium pack holds once the remote settings have had their say, without its bonus.
struct PackContents {
    static PackContents Of(const PremiumPack& pack);
    static std::string RemotePrefix(const PremiumPack& pack);

    bool HasCards() const;

    int coins = 0;
    int gems = 0;
    int basicPacks = 0;
    int superPacks = 0;
    std::vector<int> units;  // By AnimalRarity.
};
