#include "economy/store/screens/store_pieces.h"

#include <array>

#include "army/catalogue/animal_rarity.h"
#include "army/currency.h"
#include "economy/store/screens/sale_badges.h"
#include "economy/store/screens/store_item_info.h"
#include "economy/store/screens/ui_coin_pack.h"
#include "economy/store/screens/ui_gem_pack.h"
#include "economy/store/screens/ui_store_chest.h"
#include "engine/base/lists.h"
#include "ui/kit/kit.h"

using namespace kit;

namespace {

constexpr std::array cardIcons = {"card_normal", "card_epic", "card_legendary"};

Element PriceText() { return Heading(LocIDs::Generic_Replacement); }

// Looks like a button, on a tile that is one as a whole.
Element PriceStrip(Element price) {
    return Row({std::move(price)}).Pad({20, 4, 20, 30}).On(Shape("button").Painted(green)).Height(124);
}

Element Lit(Element picture) {
    return Box({Stretched(Shape("glow")).Tint(white.WithAlpha(0.75f)).Inset(-10), std::move(picture)});
}

Element TilePlate(Color color, Elements content) {
    return Plate(color, std::move(content)).Pad({18, 22, 18, 30}).Gap(6);
}

Element Goods(std::string_view icon, Color color, PackGoods::Item& item) {
    return Box({Lit(Art(IconSprite(icon))).Inset({16, 16, 16, 66}),
                Caption(LocIDs::None).Font(38).Inset({12, 0}).Bottom(26)})
        .On(Shape("plate").Painted(color))
        .Grow()
        .Bind(item.parent)
        .Bind(item.amount);
}

Element Extra(std::string_view icon, PackGoods::Item& item) {
    return Amount(icon, LocIDs::None, 42).Bind(item.parent).Bind(item.amount);
}

void BuildGoods(Node& node, PackGoods::Wording wording, const Elements& bonusNote) {
    auto& goods = node.Add<PackGoods>();
    goods.wording = wording;
    goods.singleCards.resize(cardIcons.size());

    Elements currencies = {Goods("coins_3", orange, goods.coins), Goods("gems_3", teal, goods.gems)};
    Elements cards = {Goods("pack_basic", navy, goods.cardPacks), Goods("pack_super", navy, goods.superCardPacks)};
    for (int i = 0; i < Count(cardIcons); ++i) cards.push_back(Goods(cardIcons.at(i), navy, goods.singleCards[i]));

    // A popup has the room for two rows.
    if (wording == PackGoods::Wording::Offer) {
        Lay(node, {Row(currencies).Gap(14).Height(230), Row(cards).Gap(14).Height(230)});
    } else {
        currencies.insert(currencies.end(), cards.begin(), cards.end());
        Lay(node, {Row(currencies).Gap(10).Height(210)});
    }
    Elements bonus = {Row(
        {Text(LocIDs::Popup_IapBonus).Tint(sunlight), Extra("coin", goods.bonusCoins), Extra("gem", goods.bonusGems)})};
    bonus.insert(bonus.end(), bonusNote.begin(), bonusNote.end());
    Lay(node, {Plate(red, bonus).Pad({24, 16, 24, 32}).Gap(4).Bind(goods.bonusContent)});
}

}  // namespace

Element PriceButton(std::string name, Action buy) {
    return ButtonWith(std::move(name), {PriceText()}, green, std::move(buy));
}

Element SaleMarks(Ref<SaleBadges>& badges) {
    return Box().Named("Sale").Float().Do([&badges](Node& node) {
        badges = node.Add<SaleBadges>();
        Lay(node, {
                      Tag(LocIDs::None)
                          .Top(-26)
                          .Left(-6)
                          .Turn(4)
                          .Hidden()
                          .Bind(badges->remoteSaleObject)
                          .Bind(badges->remoteSaleText),
                      Tag("")
                          .Bottom(124)
                          .Right(-4)
                          .Turn(-8)
                          .Hidden()
                          .Bind(badges->remoteSaleButtonTag)
                          .Bind(badges->remoteSaleButtonText),
                      Sticker(LocIDs::None)
                          .Font(34)
                          .Scale(0.85f)
                          .Top(56)
                          .Right(-44)
                          .Hidden()
                          .Bind(badges->remoteSaleStarObject)
                          .Bind(badges->remoteSaleStarText),
                  });
    });
}

Element GoodsOfPack(PackGoods::Wording wording, Elements bonusNote) {
    return Column().Named("Goods").Gap(14).Do(
        [wording, bonusNote](Node& node) { BuildGoods(node, wording, bonusNote); });
}

Element Hoard(std::string_view emblem, float scale) {
    const auto piece = [scale](std::string_view icon, float size, float x, float y) {
        return Icon(icon, size * scale).At(x * scale, y * scale);
    };
    return Box({Glow(460 * scale), piece("pack_basic", 140, -100, 30).Turn(18),
                piece("pack_super", 140, 100, 30).Turn(-18), piece(emblem, 200, 0, 10).Animate(bob),
                piece("coins_2", 130, -125, -50), piece("gems_2", 120, 125, -52), Twinkles()})
        .Size(400 * scale, 220 * scale);
}

void BuildCoinTile(Node& node) {
    auto& tile = node.Add<UI_CoinPack>();
    Element look = TilePlate(orange, {Heading().Font(50).Bind(tile.coinAmount), Lit(Art().Bind(tile.coinImage)).Grow(),
                                      PriceStrip(Amount("gem", "", 48).Bind(tile.gemCost))});
    Tappable("Tile", look.Add({SaleMarks(tile.badges)}), [&tile] { tile.Buy(); }).BuildOn(node);
}

void BuildGemTile(Node& node) {
    auto& tile = node.Add<UI_GemPack>();
    Element look = TilePlate(sky, {Heading().Font(50).Bind(tile.gemAmount), Lit(Art().Bind(tile.gemImage)).Grow(),
                                   PriceStrip(PriceText().Font(48).Bind(tile.costText))});
    Tappable("Tile", look.Add({SaleMarks(tile.badges)}), [&tile] { tile.Buy(); }).BuildOn(node);
}

void BuildChestTile(Node& node) {
    auto& tile = node.Add<UI_StoreChest>();
    Elements cards;
    for (const char* icon : cardIcons) {
        cards.push_back(
            Column({Icon(icon, 84), Caption().Bind(tile.rarityAmounts)}).Gap(0).Width(84).Bind(tile.rarityParents));
    }
    Element look =
        TilePlate(teal, {
                            Caption(LocIDs::None).Font(38).Bind(tile.chestName),
                            Lit(Art().Bind(tile.chestImage)).Grow(),
                            Glass({Caption(LocIDs::Store_LevelAnimalsReplacement).Tint(sunlight).Bind(tile.levelString),
                                   Row(cards).Gap(2)})
                                .Pad(10)
                                .Gap(4),
                            Space(2),
                            PriceStrip(PriceText().Font(48).Bind(tile.costText)),
                        });
    Tappable("Tile", look.Add({SaleMarks(tile.badges)}), [&tile] { tile.Buy(); }).BuildOn(node);
}

void BuildBundleRow(Node& node) {
    auto& row = node.Add<StoreItemInfo>();
    Row({
            Icon("", 116).Bind(row.icon),
            Column({Text(LocIDs::None).Font(40).AlignLeft().Bind(row.text),
                    Caption(LocIDs::Store_LevelAnimalsReplacement).Tint(sunlight).AlignLeft().Bind(row.rank)})
                .Gap(0)
                .Grow(),
            Heading().Bind(row.quantity),
        })
        .Gap(12)
        .Pad({10, 2, 28, 2})
        .On(Shape("rounded"), ink.WithAlpha(0.5f))
        .BuildOn(node);
}
