#pragma once

#include "economy/store/screens/pack_goods.h"
#include "ui/kit/element.h"

class SaleBadges;

// The pieces that the store and its popups share.

// Binds to its label, whose substitute is the price.
kit::Element PriceButton(std::string name, Action buy);
// Lies over the whole of a tile.
kit::Element SaleMarks(Ref<SaleBadges>& badges);
// Binds to its PackGoods. `bonusNote` goes at the end of the bonus's line.
kit::Element GoodsOfPack(PackGoods::Wording wording, kit::Elements bonusNote = {});
// A heap of treasure around an emblem, 220 high at a scale of 1.
kit::Element Hoard(std::string_view emblem, float scale);

// Templates. The whole of a tile is its button.
void BuildCoinTile(Node& node);
void BuildGemTile(Node& node);
void BuildChestTile(Node& node);
void BuildBundleRow(Node& node);
