/*
 * Turns a rarity into its name, its reveal sounds and its visible backing; the name and the
 * backing are picked by the enum's number.
 */
#include "screens/collection/rarity.h"

#include <array>

#include "engine/audio/audio.h"
#include "engine/base/lists.h"
#include "ui/localisation/loc_ids.h"

LocIDs RarityName(AnimalRarity rarity) {
    // The entries must follow the numeric order of AnimalRarity, as the value is the index; at()
    // throws on one past the end.
    constexpr std::array names = {LocIDs::AnimalRarity_Normal, LocIDs::AnimalRarity_Epic,
                                  LocIDs::AnimalRarity_Legendary};
    return names.at(ToInt(rarity));
}

void PlayRevealSound(AnimalRarity rarity) {
    switch (rarity) {
        case AnimalRarity::Normal: Audio::Play("UI_CardRevealCommon"); break;
        case AnimalRarity::Epic:
            Audio::Play("UI_CardRevealEpic");
            Audio::Play("MUSIC_CardEpic");
            break;
        case AnimalRarity::Legendary:
            Audio::Play("UI_CardRevealLegendary");
            Audio::Play("MUSIC_CardLegendary");
            break;
    }
}

// A rarity with no backing at its index leaves them all switched off.
void ShowOnlyBacking(std::span<const Ref<Node>> backings, AnimalRarity rarity) {
    for (int i = 0; i < Count(backings); ++i) backings[i]->SetActive(i == ToInt(rarity));
}
