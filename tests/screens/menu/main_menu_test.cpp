/*
 * Runs the game on a simulated phone and works its main menu as a player would. Tests start from a
 * chosen level index and saved values, go through named controls, the back key, adverts and time
 * away, then compare the open screen or popup with what the managers hold. Elapsed time moves the
 * phone's clock, so saved end times are reckoned from ten o'clock. The art tests collect what a
 * layer would draw while it is still hidden and collect it again once it is open, so the first
 * reading has to come before the tap that opens the screen.
 */
#include <fstream>
#include <set>
#include <tuple>

#include "army/groups/unit_prefab_container.h"
#include "core/save/save_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/store/screens/ui_fpp_bundle.h"
#include "economy/store/screens/ui_store_screen.h"
#include "economy/store/store_info.h"
#include "engine/audio/audio.h"
#include "engine/base/assets.h"
#include "engine/base/lists.h"
#include "engine/input/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_list.h"
#include "screens/bars/ui_nav.h"
#include "support/menu_test.h"
#include "ui/panels/panel.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

namespace {

using ScreenView::IsOpen;
using testing::IsSupersetOf;

// The phone's clock starts at ten o'clock.
constexpr const char* inAnHour = "2030-01-01T11:00:00";

TEST_F(MenuTest, OnlyAPlayerWhoHasMergedAndMovedOnStartsAtTheMenu) {
    // The first two cases each lack one condition, the level or the merge, and land on the
    // battlefield; only the third, with both, reaches the menu. Neither condition is enough by
    // itself.
    const struct {
        int level, hasMerged;
        const char* screen;
    } cases[] = {{2, 1, "BattlefieldSetUp"}, {3, 0, "BattlefieldSetUp"}, {3, 1, "MainMenu"}};
    for (const auto& c : cases) {
        OpenMenu(c.level, {{"Has_Seen_Merging_FTUE", c.hasMerged}});
        EXPECT_TRUE(IsOpen(c.screen)) << c.level << " " << c.hasMerged;
    }
}

TEST_F(MenuTest, TheTabsLeadToTheirScreensAndChallengesWaitForTheirLevel) {
    OpenMenu(19);
    // A locked tab is a control of its own name, and tapping it brings up a popup in place of the
    // screen.
    Tap("Nav/ChallengesLocked");
    EXPECT_TRUE(IsOpen("popup:LockedChallenge"));

    OpenMenu(21);
    Tap("Nav/Challenges");
    EXPECT_TRUE(IsOpen("Challenges") && !IsOpen("MainMenu") && Shows("Forest Frenzy"));
    // The bar keeps its own record of the active panel, so it is checked next to the open screen,
    // both on the way in and on the way back.
    EXPECT_EQ(MasterManager::UIManager().nav->GetCurrentlyActivePanel(), PanelID::Challenges);
    Back();
    EXPECT_TRUE(IsOpen("MainMenu") && !IsOpen("Challenges"));
    EXPECT_EQ(MasterManager::UIManager().nav->GetCurrentlyActivePanel(), PanelID::MainMenu);
}

// Their pictures are kept painted while they are a tap away, and a locked tab's, which opens nothing, are not.
TEST_F(MenuTest, TheTabsAreKeptReadyWhileTheBarShows) {
    // Reads the flag from the panel's own canvas, so it can be asked of a tab whose screen is not
    // open.
    const auto near = [](PanelID tab) { return PanelManager::GetPanel(tab)->GetNode().Get<Canvas>()->IsNear(); };
    OpenMenu(19);
    EXPECT_TRUE(near(PanelID::Store) && near(PanelID::Collection) && near(PanelID::Missions));
    EXPECT_FALSE(near(PanelID::Challenges));
    Tap("MainMenu/Play");
    Tap("StageSelect/Play");
    Await("BattlefieldSetUp");
    // The bar is gone on the battlefield, and with it the readiness of the tabs and even of the
    // menu itself; going back has to restore it.
    EXPECT_FALSE(near(PanelID::Store) || near(PanelID::Collection) || near(PanelID::MainMenu));
    Tap("BattlefieldSetUp/Back");
    Await("MainMenu");
    EXPECT_TRUE(near(PanelID::Store) && near(PanelID::MainMenu));

    OpenMenu(21);
    EXPECT_TRUE(near(PanelID::Challenges));
}

TEST_F(MenuTest, TheBackKeyClosesADialogBeforeItOffersToQuit) {
    OpenMenu(8);
    Tap("MainMenu/Settings");
    StayAway(1);
    // This press is spent on closing Settings, which was left open while the player was away, so
    // neither it nor the question about quitting may be showing afterwards.
    Back();
    EXPECT_FALSE(IsOpen("Settings|popup:YesNo"));
    Back();
    EXPECT_TRUE(IsOpen("popup:YesNo"));
    // Back answers the question with a no: it closes and the phone keeps running.
    Back();
    EXPECT_TRUE(phone->IsRunning() && !ScreenView::Popup());
}

TEST_F(MenuTest, TheChestGuidanceAllowsNothingButOpeningTheChest) {
    // The chest has an hour left on its clock, yet under the guidance a tap goes straight to the
    // unlocking, with no wait to skip.
    OpenMenu(6, {{"Has_Seen_Chest_FTUE", 0}, {"BasicChests", 1}, {"BasicChestEndTime", inAnHour}});
    Back();
    const auto controls = ScreenView::Controls();
    // The back key must not end the guidance, so after it there is still exactly one control to
    // tap. The assertion stops the test here if more are open.
    ASSERT_EQ(controls.size(), 1U);
    Tap("MainMenu/BasicChest");
    EXPECT_TRUE(IsOpen("Unlock"));
    EXPECT_EQ(ArmySize(), 2);

    // The number of presses that leave the reveal is not fixed here. The limit of eight keeps a
    // screen that will not close from looping forever, and the next check then fails.
    for (int press = 0; press < 8 && !IsOpen("MainMenu"); ++press) Back();
    EXPECT_TRUE(CanTap("MainMenu/Play") && CanTap("Nav/Store") && CanTap("Currency/BuyGems"));
}

TEST_F(MenuTest, TheChestGuidanceWaitsForAChest) {
    // The guidance is still unseen, but the only chest is an epic one. Nothing is held back, and a
    // tap on the basic chest, of which there are none, does nothing.
    OpenMenu(6, {{"Has_Seen_Chest_FTUE", 0}, {"EpicChests", 1}});
    EXPECT_TRUE(CanTap("MainMenu/Play") && CanTap("Nav/Store"));
    Tap("MainMenu/BasicChest");
    EXPECT_TRUE(IsOpen("MainMenu") && !ScreenView::Popup());
}

TEST_F(MenuTest, HastyTapsPayOnce) {
    OpenMenu(8, {{"BasicChests", 3}, {"Gems", 500}});
    // With three chests in stock a second accepted tap would show at once: exactly one may go,
    // from 3 to 2, and one unit may come.
    Hammer("MainMenu/BasicChest");
    EXPECT_EQ(Chests(ChestTypes::BasicChest), 2);
    EXPECT_EQ(ArmySize(), 2);

    OpenMenu(8, {{"NextVIPRewardTime", ""}, {"Coins", 0}});
    Hammer("VIPRewards/Claim", 0.12);
    // Coins began at 0, so a balance equal to one reward shows that the claim was paid a single
    // time.
    EXPECT_EQ(Coins(), MasterManager::StoreInfo().coinsForVIP);
}

TEST_F(MenuTest, GemsOrAdvertsEndAChestsWait) {
    OpenMenu(8, {{"BasicChests", 2}, {"BasicChestEndTime", inAnHour}, {"Gems", 50}});
    Tap("MainMenu/BasicChest");
    // The price is read before paying, while the wait still runs. It has to be above zero, or the
    // check of 50 - cost would pass without anything having been charged.
    const int cost = MasterManager::RewardsManager().GetSkipCost(ChestTypes::BasicChest);
    ASSERT_GT(cost, 0);
    Hammer("ChestOpen/Gems", 0.12);
    EXPECT_EQ(Gems(), 50 - cost);
    EXPECT_EQ(Chests(ChestTypes::BasicChest), 1);

    OpenMenu(8, {{"EpicChests", 1}, {"EpicChestEndTime", "2030-01-01T13:00:00"}, {"Gems", 0}});
    // Three hours remain and an advert takes off two. The first leaves one hour and the chest
    // unopened; the second covers the rest and opens it, hence 1 and then 0.
    for (const int chestsLeft : {1, 0}) {
        Tap("MainMenu/EpicChest");
        EXPECT_TRUE(Shows("-2 hours"));
        Tap("ChestOpen/Advert");
        WatchAdvert();
        EXPECT_EQ(Chests(ChestTypes::EpicChest), chestsLeft);
    }
    EXPECT_EQ(ArmySize(), 2);
}

TEST_F(MenuTest, AChestsCountdownStopsAtZeroAndThenItOpensAtOnce) {
    OpenMenu(8, {{"BasicChests", 1}, {"BasicChestEndTime", "2030-01-01T10:00:20"}});
    Tap("MainMenu/BasicChest");
    // Twenty seconds were left and twenty-five pass with the popup open. The countdown holds at
    // zero instead of going negative, and the popup neither closes nor opens the chest by itself;
    // the next tap on the chest does that.
    phone->Wait(25);
    EXPECT_TRUE(IsOpen("popup:ChestOpen") && Shows("00:00:00"));
    Back();
    Tap("MainMenu/BasicChest");
    EXPECT_TRUE(IsOpen("Unlock"));
}

// The premium bundle is on offer from level index 19 to 26, and the starter pack from 27 to a player who has neither.
TEST_F(MenuTest, EachPackIsOfferedOnceFromItsLevel) {
    const Json unseen = {{"HasSeenPremiumOffering", 0}, {"HasSeenFppOffering", 0}};
    // Closes popups one after another with the back key and returns their names in the order they
    // came. The first gets two seconds to appear and each later one a second; the loop ends when
    // none is showing, so a queue of popups is emptied and an empty list means that nothing was
    // offered.
    const auto offers = [this] {
        std::vector<std::string> popups;
        for (phone->Wait(2); const auto popup = ScreenView::Popup(); phone->Wait(1)) {
            popups.push_back(EnumName(*popup));
            Back();
        }
        return popups;
    };

    OpenMenu(18, unseen);
    EXPECT_THAT(offers(), testing::IsEmpty());
    EXPECT_FALSE(CanTap("MainMenu/PremiumPack"));

    // Index 26 is the last one of the premium offer, so the menu counts one level left. Coming
    // back after a short absence must not bring the popup up again.
    OpenMenu(26, unseen);
    EXPECT_THAT(offers(), testing::ElementsAre("PremiumPack"));
    EXPECT_TRUE(CanTap("MainMenu/PremiumPack") && Shows("1 level left"));
    StayAway(1);
    EXPECT_THAT(offers(), testing::IsEmpty());

    // One level on, the starter pack comes first and the unseen premium popup still follows it,
    // although the premium button has already left the menu.
    OpenMenu(27, unseen);
    EXPECT_THAT(offers(), testing::ElementsAre("BeginnerPack", "PremiumPack"));
    EXPECT_FALSE(CanTap("MainMenu/PremiumPack"));

    // Owning the premium pack silences both popups, even with both still marked as unseen.
    OpenMenu(27, {{"HasSeenPremiumOffering", 0}, {"HasSeenFppOffering", 0}, {"Store_Premium_Bought", 1}});
    EXPECT_THAT(offers(), testing::IsEmpty());
}

TEST_F(MenuTest, ASaleAnnouncesItselfOnceFromTheThirtyThirdLevel) {
    // The settings are written before the menu is opened, so that the sale is in place when the
    // game reads them. It ends two days after the phone's starting time.
    std::ofstream(home / "settings.json")
        << Json{{"remote", {{"SalePopupVersion", 1}, {"SalePopupDateTimeEnd", "2030-01-03T10:00:00"}}}};
    // Levels are counted from zero here: index 31 is the thirty-second level, which gets the
    // button without the popup, and index 32 is the thirty-third.
    OpenMenu(31);
    phone->Wait(1);
    EXPECT_TRUE(CanTap("MainMenu/Sale") && !ScreenView::Popup());

    OpenMenu(32);
    EXPECT_TRUE(IsOpen("popup:SalePopup"));
    Back();
    StayAway(1);
    EXPECT_TRUE(CanTap("MainMenu/Sale") && !ScreenView::Popup());
}

TEST_F(MenuTest, TheRatePromptAndANewChallengeComeOnceAtTheirOwnLevel) {
    const struct {
        int level;
        std::optional<PopupIDs> prompt;
    } cases[] = {{15, {}}, {16, PopupIDs::Rate}, {17, {}}, {19, {}}, {20, PopupIDs::NewChallenge}, {21, {}}};
    for (const auto& c : cases) {
        OpenMenu(c.level);
        phone->Wait(1);
        EXPECT_EQ(ScreenView::Popup(), c.prompt) << c.level;
        if (ScreenView::Popup()) Back();
        // The player returns whether or not there was a prompt: one that was closed must not
        // repeat, and a level without one must not gain it.
        StayAway(1);
        EXPECT_FALSE(ScreenView::Popup()) << c.level;
    }
}

TEST_F(MenuTest, ANewUnitThatAFullIdleChestHeldBackIsAnnouncedLater) {
    OpenMenu(8);
    MasterManager::RewardsManager().UnlockAnimal(ToInt(Animals::Turtle));
    // A day away fills the idle chest, whose rewards take the place of the announcement on the
    // return. Only after they are claimed does the next return show the new unit.
    StayAway(aDay);
    EXPECT_FALSE(IsOpen("NewAnimalUnlock"));
    Tap("IdleRewards/Collect");
    Tap("IdleRewards/Claim");
    StayAway(1);
    EXPECT_TRUE(IsOpen("NewAnimalUnlock"));
}

TEST_F(MenuTest, AnAdvertTriplesTheIdleCoinsEvenIfThePlayerThenBacksOut) {
    OpenMenu(8, {{"Coins", 0}, {"Gems", 0}});
    StayAway(aDay);
    // Closes the rewards that open by themselves after a day away, so that the chest can be tapped
    // by hand below.
    Back();
    // Both amounts are read before the claim, and the purse starts empty, so the final balances
    // can be compared with them directly.
    const int coins = MasterManager::RewardsManager().CurrentIdleCoinCoffiers();
    const int gems = MasterManager::RewardsManager().CurrentIdleGemCoffiers();

    // The chest is tapped by its place on the screen, halfway across and six tenths of the way
    // down, and not through a named control.
    const Vec2 onTheChest = Vec2(Screen::Size()) * Vec2(0.5f, 0.6f);
    phone->Tap(onTheChest);
    Await("IdleRewards");
    Tap("IdleRewards/Triple");
    WatchAdvert();
    // The advert has been watched but nothing more is pressed. Leaving must still pay the coins
    // three times over, and the gems once.
    Back();
    EXPECT_FALSE(IsOpen("IdleRewards"));
    EXPECT_EQ(Coins(), 3 * coins);
    EXPECT_EQ(Gems(), gems);
}

TEST_F(MenuTest, AFullIdleChestIsHeardWheneverTheMenuIsOnTop) {
    const auto heard = [] { return Audio::IsPlaying("UI_ChestShimmer") && Audio::IsPlaying("UI_MMChestPulse"); };
    OpenMenu(8);
    StayAway(aDay);
    Back();
    phone->Wait(2);
    EXPECT_TRUE(heard());

    // Settings covers the menu without leaving it, while Play leads to another screen. Both have
    // to stop the sounds, and coming back from either has to start them again.
    Tap("MainMenu/Settings");
    phone->Wait(1);
    EXPECT_FALSE(heard());
    Back();
    phone->Wait(1);
    EXPECT_TRUE(heard());

    Tap("MainMenu/Play");
    Await("StageSelect");
    EXPECT_FALSE(heard());
    Back();
    Await("MainMenu");
    phone->Wait(1);
    EXPECT_TRUE(heard());
}

// What the walk ahead asks to be painted for a screen: its art at the size it has on the screen.
std::set<std::tuple<std::string, std::string, int, int>> PicturesOf(std::string_view layer) {
    std::set<std::tuple<std::string, std::string, int, int>> pictures;
    // Hidden canvases are included because the screens are examined before they are first opened.
    for (const Ref<Canvas>& canvas : World::Current().Root().FindAllBelow<Canvas>(Search::IncludeHidden)) {
        if (!canvas->IsLayer() || canvas->GetNode().name != layer) continue;
        const WidgetList widgets(*canvas);
        for (const WidgetList::Entry& entry : widgets.Entries()) {
            const Image* image = PartOf<Image>(entry.widget->GetNode());
            // Left out are widgets without an image, images without a file behind them, and those
            // with no visible area, which would not be painted.
            if (!image || image->sprite.path.empty() || entry.VisibleArea().IsEmpty()) continue;
            // A picture is painted at the size of its rectangle: turning, swaying or scaling it draws the same one.
            const Vec2 size = glm::round(entry.rect.Size() * Canvas::PixelsPerUnit());
            // The paint is reduced to whether there is one, so two paints on the same art count as
            // equal. Rounding comes before the conversion to whole pixels, which would otherwise
            // cut 63.9999 down to 63. As this is a set, art repeated at one size counts once.
            pictures.emplace(image->sprite.path, fmt::format("{}", image->sprite.paint.has_value()), size.x, size.y);
        }
    }
    return pictures;
}

TEST_F(MenuTest, TheScreensOfTheMenuAreFilledBeforeTheirFirstOpeningWithoutActingBeforeIt) {
    // The daily offers are due to be drawn again when the store opens; a bundle is on offer.
    OpenMenu(12, {{"LastStoreRefreshDate", "2029-12-30"},
                  {"FeaturedAnimalID", -1},
                  {"NewAnimalID", -1},
                  {"CurrentFppBundle", 0},
                  {"FppBundleEndTime", "2030-01-03T00:00:00"}});
    const struct {
        const char *layer, *tab;
    } screens[] = {{"StageSelect", "MainMenu/Play"},
                   {"Store", "Nav/Store"},
                   {"Collection", "Nav/Collection"},
                   {"Missions", "Nav/Missions"}};
    for (const auto& screen : screens) {
        const auto ahead = PicturesOf(screen.layer);
        // The name is compared as a string view because comparing the two character pointers would
        // compare addresses.
        if (screen.layer == std::string_view("Store")) {
            // Filling the store ahead must not draw the daily offers: -1, as saved above, still
            // stands until the store is really opened.
            EXPECT_EQ(MasterManager::SaveManager().GetInt(SavedInts::FeaturedAnimalID), -1) << "drawn before opening";
        }
        Tap(screen.tab);
        Await(screen.layer);
        phone->Wait(1);
        // More may have been prepared than is shown, but whatever is shown must have been
        // prepared, at the same size. That is why this asks for a superset and not for equality.
        EXPECT_THAT(ahead, IsSupersetOf(PicturesOf(screen.layer))) << screen.layer;
        Back();
        Await("MainMenu");
    }
    EXPECT_GE(MasterManager::SaveManager().GetInt(SavedInts::FeaturedAnimalID), 0);
}

// The portraits that a screen shows, drawn when they are first bound unless they were drawn ahead.
std::set<const Texture*> PortraitsOf(std::string_view layer) {
    // The pointers serve only as identities: two equal sets mean the very same textures, not
    // merely pictures that look alike. They own nothing.
    std::set<const Texture*> portraits;
    for (const Ref<Canvas>& canvas : World::Current().Root().FindAllBelow<Canvas>(Search::IncludeHidden)) {
        if (!canvas->IsLayer() || canvas->GetNode().name != layer) continue;
        const WidgetList widgets(*canvas);
        for (const WidgetList::Entry& entry : widgets.Entries()) {
            const Image* image = PartOf<Image>(entry.widget->GetNode());
            if (image && image->sprite.texture && !entry.VisibleArea().IsEmpty()) {
                portraits.insert(image->sprite.texture.get());
            }
        }
    }
    return portraits;
}

TEST_F(MenuTest, TheFirstBundleIsShownAheadByItsPopupAndTheStoreBeforeTheMenuOffersIt) {
    // Stops at the title, before the menu has opened, so the four readings below hold only what
    // was prepared ahead.
    ReachTitle(12, {{"HasSeenFppBundlePopup", 0}});
    const auto popup = PicturesOf("FppBundle");
    const auto portraits = PortraitsOf("FppBundle");
    const auto store = PicturesOf("Store");
    const auto menu = PicturesOf("MainMenu");
    EXPECT_EQ(Count(portraits), 6);
    // Nothing is on offer yet, nor saved as offered.
    EXPECT_EQ(MasterManager::StoreInfo().CurrentFppBundle(), -1);
    // Forces the saved values out to the file, so that an offer made too early would show up
    // there.
    MasterManager::SaveManager().SaveToPlayerPrefs();
    // The file holds the saved values as a string that is itself JSON, so it is parsed twice.
    const Json saved =
        Json::parse(Json::parse(ReadFile(home / "preferences.json").value())["SavedValues"].get<std::string>());
    // The defaults make an absent key count the same as one that says there is no bundle.
    EXPECT_EQ(saved.value("CurrentFppBundle", -1), -1);
    EXPECT_EQ(saved.value("FppBundleEndTime", ""), "");
    EXPECT_FALSE(saved.contains("SeenFppBundles"));

    Tap("Splash/Start");
    Await("popup:FppBundle");
    EXPECT_EQ(MasterManager::StoreInfo().CurrentFppBundle(), 0);
    EXPECT_THAT(popup, IsSupersetOf(PicturesOf("FppBundle")));
    EXPECT_EQ(portraits, PortraitsOf("FppBundle"));
    // Of the menu's pictures only those with the bundle's icon are compared, as the button is what
    // the offer adds. It must be found at all, because an empty set would be contained in
    // anything.
    std::set<std::tuple<std::string, std::string, int, int>> button;
    for (const auto& picture : PicturesOf("MainMenu")) {
        if (std::get<0>(picture) == MasterManager::StoreInfo().GetCurrentFppBundle()->menuIcon.path)
            button.insert(picture);
    }
    EXPECT_FALSE(button.empty());
    EXPECT_THAT(menu, IsSupersetOf(button));
    Back();
    Tap("Nav/Store");
    Await("Store");
    EXPECT_TRUE(CanTap("Store/FppBundleSpartan"));
    EXPECT_THAT(store, IsSupersetOf(PicturesOf("Store")));
}

TEST_F(MenuTest, ABundleThatRunsOutOnTheTitleMakesWayAsTheMenuOpensThoughTheStoreShowedItAhead) {
    // The bundle has thirty seconds left and a minute passes on the title, after the store has
    // already been filled with it.
    ReachTitle(12, {{"CurrentFppBundle", 0}, {"FppBundleEndTime", "2030-01-01T10:00:30"}});
    // The tiles are read from the store screen before it is opened: the first bundle's is switched
    // on and the second's is not.
    const std::vector<Ref<UI_FppBundle>>& tiles = MasterManager::UIManager().storeScreen->fppBundles;
    EXPECT_TRUE(tiles.at(0)->GetNode().IsActive() && !tiles.at(1)->GetNode().IsActive());
    phone->Wait(60);
    Tap("Splash/Start");
    Await("MainMenu");
    // Opening the menu moves the offer on from bundle 0 to 1, and the store has to swap its tile
    // to match what it showed ahead.
    EXPECT_EQ(MasterManager::StoreInfo().CurrentFppBundle(), 1);
    Tap("Nav/Store");
    Await("Store");
    EXPECT_TRUE(CanTap("Store/FppBundleMilitary"));
    EXPECT_FALSE(CanTap("Store/FppBundleSpartan"));
}

TEST_F(MenuTest, TheDioramaShowsTheHighestRanksAgainAfterAVisitToTheBattlefield) {
    // Reads the ranks of the groups standing in the scene. A multiset keeps equal ranks apart, so
    // an extra or doubled group would be noticed.
    const auto toyRanks = [] {
        std::multiset<int> ranks;
        for (const auto& group : World::Current().Root().FindAllBelow<UnitPrefabContainer>())
            ranks.insert(group->Rank());
        return ranks;
    };
    std::vector<Owned> army;
    // Seven ranks in mixed order for five places: 3 to 7 must be chosen by rank and not by their
    // order in the army, while 1 and 2 stay out.
    for (const int rank : {1, 7, 2, 6, 3, 5, 4}) army.push_back({Animals::Caveman, rank});
    OpenMenu(8, Json::object(), army);
    EXPECT_EQ(toyRanks(), (std::multiset{3, 4, 5, 6, 7}));

    Tap("MainMenu/Play");
    Tap("StageSelect/Play");
    Await("BattlefieldSetUp");
    Tap("BattlefieldSetUp/Back");
    Await("MainMenu");
    EXPECT_EQ(toyRanks(), (std::multiset{3, 4, 5, 6, 7}));
    EXPECT_TRUE(CanTap("Nav/Store"));
}

}  // namespace
