#pragma once

#include "ui/kit/element.h"
#include "ui/kit/palette.h"
#include "ui/kit/texts.h"

enum class Currency;

// Pieces that show a number, a share or a rank. Those with a text bind to its Label, or its localised label.
namespace kit {

// An icon (part "Icon") and an outlined text beside it.
Element Amount(std::string_view icon, Words words = {}, float fontSize = 56.0f);
Element Price(Currency currency, Words words = {});
Element Counter(std::string_view icon, Words words = {});  // A trough with its icon over the left end.
Element Timer(Words words = {});
// An icon on a plate, with its amount across the bottom.
Element Prize(std::string_view icon, Words words = {}, Color color = sky);

// Binds to a Slider. Its part "Fill" is the coloured Image; children lie over it.
Element Bar(Color color = green, Elements over = {});

// These place themselves on the top right corner of their parent.
Element Badge(Words words = "!", Color color = red);
Element Sticker(Words words, Color color = red);  // A tilted star, for sales.
Element Tag(Words words, Color color = red);      // A small label, as large as its text.

Element Stars(int count = 5, float size = 48.0f);  // A row; BindChildren gives the stars.
Element RankShield(Words words = {}, float size = 84.0f);

// A unit's card, 3 by 4, with the Images "Background" and "Portrait". Children lie over it.
Element Card(AnimalRarity rarity, Elements over = {});

}  // namespace kit
