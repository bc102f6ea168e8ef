#pragma once

#include "ui/kit/element.h"

// What a card shows besides its portrait and name.
enum class CardDetail { None, Rank, AmountOwned };

// A unit's card, 3 by 4. Binds to its UI_AnimalTileCollection.
kit::Element UnitCard(float width, CardDetail detail = CardDetail::Rank);

// A large card that can lie face down, before rays of its rarity's colour. Binds like a UnitCard. The clips of
// animations/ui/card_reveal.anim turn it over.
kit::Element PrizeCard(float width);
