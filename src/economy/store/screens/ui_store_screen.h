#pragma once

#include <functional>
#include <vector>

#include "army/currency.h"
#include "engine/base/date_time.h"
#include "engine/scene/component.h"

class Label;
class ScrollView;
class UI_CardPack;
class UI_CoinPack;
class UI_FeaturedUnit;
class UI_FppBundle;
class UI_GemPack;
class UI_PremiumPack;
class UI_StoreChest;
class UILocLabelBase;

// The store: a tile for all that the catalogue sells, the offers of the day, and the coins that adverts pay.
class UI_StoreScreen final : public Component {
public:
    // A part of the store with a tile for each record of a list.
    struct Shelf {
        Ref<Node> parent;
        std::function<void(Node&)> tileTemplate;
    };

    Ref<Node> noAdsBanner;
    Ref<ScrollView> scroll;
    Shelf chests;
    Shelf coins;
    Shelf gems;

    Ref<Node> freeCoinsObject;
    Ref<Label> adsCoinAmount;
    Ref<UILocLabelBase> adsWatched;
    Ref<Node> adsWatchButton;
    Ref<Node> adWatchRefreshTime;
    Ref<UILocLabelBase> adWatchRefreshTimeText;

    Ref<UI_CardPack> cardPack;
    Ref<UI_CardPack> superCardPack;
    Ref<UI_PremiumPack> fpp;
    Ref<UI_PremiumPack> premiumPack;
    Ref<UI_FeaturedUnit> dailyAnimal;
    Ref<UI_FeaturedUnit> newAnimal;
    std::vector<Ref<UI_FppBundle>> fppBundles;  // In the catalogue's order.

    void WhenEnabled();
    // Makes and fills the tiles before the store first opens, hidden, so that their pictures can be painted while the
    // player is elsewhere. It draws no offer, saves nothing and reports nothing: the first opening still does all that
    // it did, and fills the tiles again, since prices and remote settings may have come in between.
    void BuildAhead();
    void WatchAd();
    void BuyFPP();
    void UpdateNoAdsBanner() const;
    // The tiles that sell this currency.
    std::vector<Ref<Node>> GetCurrencyPacksInfo(Currency currency);
    void CheckAB() {}

    // Where the store is scrolled to when it next opens.
    void FocusOnFreeCoins() { focusObject = freeCoinsObject; }
    void FocusOnBuyCoins() { focusObject = coins.parent; }
    void FocusOnBuyGems() { focusObject = gems.parent; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Initalise();  // Only the first call counts.
    void MakeTiles();
    void FillTiles() const;
    void SetFocus();
    void RefreshPremiumPacks() const;
    void RefreshFppBundles(bool initialSetup) const;
    void ShowFppBundle(int position) const;  // Its tile alone, or none.
    void RefreshFeaturedAnimals(bool initialSetup);

    void RefreshFreeCoins() const;
    void AdWatchSuccessfulCallback();

    bool initialised = false;
    std::vector<Ref<UI_StoreChest>> chestTiles;
    std::vector<Ref<UI_CoinPack>> coinTiles;
    std::vector<Ref<UI_GemPack>> gemTiles;
    Ref<Node> focusObject;
    DateTime currentEndTime;  // Of the daily offers, in local time.
};
