/*
 * Lays out the two bars that accompany the screens: the navigation tabs, entering from the bottom,
 * and the coin and gem balances, entering from the top. Each Build function adds a panel with its
 * component, then describes the elements, which are bound to that component's fields and call its
 * handlers when tapped.
 */
#include "screens/bars/bars_layout.h"

#include "army/currency.h"
#include "screens/bars/ui_currency_panel.h"
#include "screens/bars/ui_nav.h"
#include "screens/challenges/ui_challenges_locked.h"
#include "services/device/notifier.h"
#include "ui/kit/kit.h"
#include "ui/widgets/super_button.h"

using namespace kit;

namespace {

using NavIndexes = UI_Nav::NavIndexes;

using enum NotifierConditions;

// Its red dot shows while any of the conditions holds.
Element NavTab(UI_Nav& nav, NavIndexes tab, std::string name, std::string_view icon, LocIDs words,
               std::vector<NotifierConditions> conditions = {}) {
    // The tap holds a reference to nav, so the component must outlive its buttons. The badge
    // starts hidden and is left to the Notifier.
    return Tab(std::move(name), icon, words, [&nav, tab] { nav.GoTo(tab); })
        .Bind(nav.buttonAnimators)
        .Add({Badge().Top(10).Right(14).Hidden()})
        .With<Notifier>([conditions](Notifier& notifier) {
            // Found by name, so this must match the name that Badge() gives its node.
            notifier.notifierObj = notifier.GetNode().FindChild("Badge");
            notifier.conditions = conditions;
            notifier.updatesWhileActive = true;
        });
}

// Puts two versions of the tab in one place: the working one, and a grey one with a padlock whose
// tap goes to UI_ChallengesLocked instead of the nav. Each is bound to its own field of the nav,
// so that they can be switched separately.
Element ChallengesTab(UI_Nav& nav) {
    const Element padlocked = Box({Icon("tab_challenges", 124).Grey().Alpha(0.6f), Icon("lock", 76).At(40, -34)});
    return Box({
                   NavTab(nav, NavIndexes::Challenges, "Challenges", "tab_challenges", LocIDs::Challenges,
                          {ChallengeAvailable})
                       .Bind(nav.challengesUnlocked),
                   Tappable("ChallengesLocked", padlocked, UI_ChallengesLocked::OnClick).Bind(nav.challengesLocked),
               })
        .Grow();
}

// Builds either balance from the same parts; whatever is not Coins is treated as gems. The text is
// inset by 104 on the left to clear the icon of 100, and by 96 on the right to clear the plus
// button, which is 88 wide.
Element Balance(UI_CurrencyPanel& bar, Currency currency) {
    const bool coins = currency == Currency::Coins;
    const std::string name = coins ? "Coins" : "Gems";
    const Element counter = Box({
        Stretched(Shape("track")).Inset({36, 24, 30, 24}),
        Text(0).Inset({104, 0, 96, 0}).Bind(coins ? bar.coinText : bar.gemsText),
        Icon(coins ? "coin" : "gem", 100).Left(),
    });
    const Element more =
        RoundButton("Buy" + name, "plus", green, [currency] { UI_CurrencyPanel::GoToStore(currency); });
    // The counter's area and the plus button act differently: the area calls the bar's own handler
    // for the currency, while the button goes straight to the store. Both are bound to
    // storeButtons, so the bar can reach them together, and the button also has a field of its
    // own.
    return Box({
                   counter,
                   TapArea(name, [&bar, coins] { coins ? bar.OnCoinAreaButton() : bar.OnGemAreaButton(); })
                       .Bind(bar.storeButtons),
                   Element(more)
                       .Size(88, 94)
                       .Right()
                       .Bind(bar.storeButtons)
                       .Bind(coins ? bar.CoinButton : bar.GemButton),
               })
        .Size(coins ? 400 : 340, touchSize);
}

}  // namespace

void BuildNavBar(Node& panels) {
    auto& nav = AddPanel<UI_Nav>(panels, PanelID::Nav);
    PanelOf(nav).addToNavigationHistory = false;
    // Collection and Home pass no conditions, so nothing lights their dots, while Missions has two
    // and either is enough. Challenges goes through its own function because of the locked
    // version.
    Lay(nav, {Shelf({
                        NavTab(nav, NavIndexes::Store, "Store", "tab_store", LocIDs::Store, {FreeCoinsReady}),
                        NavTab(nav, NavIndexes::Collection, "Collection", "tab_collection", LocIDs::Army),
                        NavTab(nav, NavIndexes::Home, "Home", "tab_home", LocIDs::Home),
                        ChallengesTab(nav),
                        NavTab(nav, NavIndexes::Missions, "Missions", "tab_missions", LocIDs::Missions,
                               {MissionComplete, NewMissions}),
                    })
                  .Enters(Entry::FromBottom)});
}

void BuildCurrencyBar(Node& panels) {
    auto& bar = AddPanel<UI_CurrencyPanel>(panels, PanelID::Currency);
    // Like the nav bar, this panel stays out of the navigation history, which is left to other
    // panels.
    PanelOf(bar).addToNavigationHistory = false;
    Lay(bar, {Row({Balance(bar, Currency::Coins), Balance(bar, Currency::Gems)})
                  .Top(18)
                  .Left(margin - 8)
                  .Enters(Entry::FromTop)});
}
