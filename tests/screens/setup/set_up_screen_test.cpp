/*
 * Checks the screen where the player arranges the army before a battle: dragging, merging,
 * selling, recalling and buying, and the lessons that teach them. A test arrives with a given
 * army, acts through screen points and named controls, then reads the result from the army manager
 * as a short text. Many cases also check that the input manager holds no unit afterwards, since a
 * unit left in the hand would disturb the next action.
 */
#include "army/army_manager.h"
#include "army/inventory_manager.h"
#include "army/levels/challenges_container.h"
#include "battle/battle_manager.h"
#include "battle/units/unit.h"
#include "core/master_manager.h"
#include "economy/rewards/rewards_manager.h"
#include "economy/store/store_info.h"
#include "engine/base/strings.h"
#include "screens/setup/ui_battlefield_set_up.h"
#include "support/set_up_test.h"
#include "ui/input/input_manager.h"
#include "ui/panels/panel_manager.h"
#include "ui/ui_manager.h"

namespace {

using enum Animals;

class SetUpScreen : public SetUpTest {
protected:
    // Points on the screen to drop things on, whereas the tiles below are a column and a row on
    // the grid.
    static constexpr Vec2 sellTarget{270, 910};
    static constexpr Vec2 stableHeading{270, 560};
    static constexpr Vec2i left{0, 0}, right{2, 0}, rear{1, 2};

    static ArmyManager& Army() { return MasterManager::ArmyManager(); }

    // "rank@column,row" for each unit on the grid, by army id.
    static std::string Formation() {
        // The formation is copied before it is sorted, so the army's own order is untouched.
        // Sorting by id gives the text a fixed order to compare.
        auto formation = Army().CurrentFormation();
        std::ranges::sort(formation, {}, &UnitLoccationContainer::armyID);
        std::vector<std::string> entries;
        for (const auto& unit : formation)
            entries.push_back(fmt::format("{}@{},{}", unit.unitRank, unit.pivotTile.x, unit.pivotTile.y));
        return Join(entries, " ");
    }

    static std::vector<Vec2> Cards() {
        std::vector<Vec2> cards;
        // The points are those of the cards at this moment, and merging or placing changes them,
        // so they are asked for again before each use.
        for (const auto& control : ScreenView::Controls()) {
            if (control.name.starts_with("BattlefieldSetUp/Tile")) cards.push_back(control.point);
        }
        return cards;
    }

    static std::vector<Owned> FullStable() {
        // A unit without a tile lies in the stable: these hundred fill it, and the one added on
        // the grid does not count towards its limit.
        std::vector<Owned> units(100, {Caveman});
        units.push_back({Caveman, 1, left});
        return units;
    }
};

TEST_F(SetUpScreen, AGroupDroppedOnTheGridMovesMergesOrGoesBack) {
    const struct {
        std::string_view why;
        int level;
        Owned other;
        Vec2i target;
        std::string_view formation;
    } cases[] = {
        {"an empty tile", 2, {Caveman, 1, right}, rear, "1@1,2 1@2,0"},
        {"its twin", 2, {Caveman, 1, right}, right, "2@2,0"},
        {"its twin, before merging is taught", 1, {Caveman, 1, right}, right, "1@0,0 1@2,0"},
        {"another rank", 2, {Caveman, 2, right}, right, "1@0,0 2@2,0"},
        {"another kind", 2, {CavemanArcher, 1, right}, right, "1@0,0 1@2,0"},
        {"off the grid", 2, {Caveman, 1, right}, {-1, -1}, "1@0,0 1@2,0"},
    };
    for (const auto& c : cases) {
        Arrive(c.level, {{Caveman, 1, left}, c.other});
        // A negative column stands for a drop outside the grid, at a fixed point on the screen.
        Drag(Tile(left), c.target.x < 0 ? Vec2(270, 240) : Tile(c.target));
        // A merge leaves one group of the next rank on the target tile, as in 2@2,0. A refused
        // drop puts the group back, and both stay as they were.
        EXPECT_EQ(Formation(), c.formation) << c.why;
        EXPECT_EQ(Army().AmountInBarracks(), 0) << c.why;
        EXPECT_FALSE(MasterManager::InputManager().HasAnimal()) << c.why;
    }
}

TEST_F(SetUpScreen, AClickDoesNotDropAGroupWhereTheLastDragEnded) {
    Arrive(2, {{Caveman, 1, left}, {Caveman, 1, right}});
    Drag(Tile(left), Tile(rear));
    // If the tap still used the end of the last drag, this group would be dropped on the rear tile
    // and merge with its twin there.
    phone->Tap(Tile(right));
    EXPECT_EQ(Formation(), "1@1,2 1@2,0");
}

TEST_F(SetUpScreen, CardsArePlacedByATapAndMergedByADrag) {
    Arrive(2, {{Caveman, 2, left}, {Caveman, 4}, {Caveman, 1}, {Caveman, 1}});
    Tap("Stable");
    // The two cards of rank 1 become one of rank 2, which with the rank 4 card makes two.
    Drag(Cards().at(0), Cards().at(1));
    ASSERT_EQ(Cards().size(), 2U) << "the two of rank 1 come first";

    // The merged card matches the rank 2 group on the tile, giving rank 3. The tap then sends the
    // remaining card to a free tile, and the stable is empty.
    Drag(Cards().at(0), Tile(left));
    EXPECT_EQ(Formation(), "3@0,0");
    Tap("Tile");
    EXPECT_EQ(Formation(), "3@0,0 4@1,0");
    EXPECT_TRUE(Cards().empty());
    EXPECT_TRUE(Shows("0/100"));
}

TEST_F(SetUpScreen, ACardThatHasMergedDoesNotCatchLaterDrops) {
    Arrive(2, {{Caveman, 2, left}, {Caveman, 5, right}, {Caveman, 1}, {Caveman, 1}});
    Tap("Stable");
    Drag(Cards().at(0), Cards().at(1));
    // The group has the same rank as the merged card. It must land as a second card, and not be
    // caught by the place of a card that is gone.
    Drag(Tile(left), stableHeading);
    EXPECT_EQ(Cards().size(), 2U);
}

TEST_F(SetUpScreen, TheLastGroupStaysOnTheGrid) {
    Arrive(2, {{Caveman, 1, left}});
    Tap("Stable");
    // Neither the stable nor the sale accepts the only group on the grid, and the sale does not
    // even ask.
    for (const Vec2& target : {stableHeading, sellTarget}) {
        Drag(Tile(left), target);
        EXPECT_EQ(Formation(), "1@0,0");
        EXPECT_FALSE(ScreenView::Popup());
        EXPECT_FALSE(MasterManager::InputManager().HasAnimal());
    }
}

TEST_F(SetUpScreen, OnlyYesSellsAndEveryAnswerEmptiesTheHand) {
    Arrive(2, {{Caveman, 1, left}, {Caveman, 2, right}, {Caveman, 3}}, {{"Coins", 0}});
    Tap("Stable");
    for (const std::string_view answer : {"No", "Close", "the back key"}) {
        // Each answer is tried on a group from the grid and on a card, as the two have different
        // places to go back to.
        for (const Vec2& unit : {Tile(left), Cards().at(0)}) {
            Drag(unit, sellTarget);
            ASSERT_EQ(ScreenView::Popup(), PopupIDs::SellConfirmation);
            answer == "the back key" ? Back() : Tap(answer);
            EXPECT_EQ(Formation(), "1@0,0 2@2,0") << answer;
            EXPECT_EQ(Cards().size(), 1U) << answer;
            EXPECT_FALSE(MasterManager::InputManager().HasAnimal()) << answer;
        }
    }
    EXPECT_EQ(Coins(), 0);

    Drag(Tile(left), sellTarget);
    Tap("Yes");
    EXPECT_GT(Coins(), 0);
    EXPECT_EQ(Army().ArmySize(), 2);
    // After the sale the screen must be free again, so the battle can be started at once.
    Tap("CloseStable");
    Tap("Fight");
    EXPECT_TRUE(MasterManager::BattleManager().BattleInProgress());
}

TEST_F(SetUpScreen, MergeAllAndRecallAskFirst) {
    Arrive(2, {{Caveman, 5, left}, {CavemanArcher, 1, right}, {Caveman, 1}, {Caveman, 1}});
    Tap("Stable");
    // Recall leaves one group on the grid, here the rank 5, and the archer joins the two cards
    // already in the stable.
    Tap("Recall");
    Tap("Yes");
    EXPECT_EQ(Formation(), "5@0,0");
    EXPECT_EQ(Cards().size(), 3U);

    Tap("MergeAll");
    // The button only asks, so the army is still four. After the yes the two of rank 1 become one,
    // and the others have no twin.
    EXPECT_EQ(Army().ArmySize(), 4);
    Tap("Yes");
    EXPECT_EQ(Army().ArmySize(), 3);
}

TEST_F(SetUpScreen, AFullStableRefusesCardsUntilItIsExpanded) {
    Arrive(2, FullStable(), {{"Coins", 500}, {"Gems", 500}});
    // The coins would be enough, but there is no room, so nothing is charged.
    Tap("Buy");
    EXPECT_EQ(Coins(), 500);
    Tap("Upgrade");
    const StoreInfo& store = MasterManager::StoreInfo();
    EXPECT_TRUE(Shows(fmt::format("100/{}", 100 + store.GetStableSlotsGiven())));
    EXPECT_EQ(MasterManager::InventoryManager().GetAmountOfCurrency(Currency::Gems), 500 - store.GetStableExpandCost());

    // The price is taken before buying, for the sum that follows. The army then counts the hundred
    // cards, the group on the grid and the new one: 102.
    const int price = MasterManager::RewardsManager().CurrentCostForCard();
    Tap("Buy");
    EXPECT_EQ(Coins(), 500 - price);
    EXPECT_EQ(Army().ArmySize(), 102);
}

TEST_F(SetUpScreen, ARefusedChallengeCostsNoTry) {
    StartAt(22, FullStable());
    EnterChallenge();
    // Kept as a reference, so the later check sees the count after it has changed.
    const ChallengeInfo& challenge = MasterManager::ChallengesContainer().challengeInfos.front();
    Tap("Fight");
    EXPECT_EQ(challenge.TimesAttempted(), 0);

    // Declining leaves the stable full. Placing one card on the grid frees a slot, and only then
    // does Fight start the challenge and count a try.
    Tap("StableExpansion/Decline");
    Tap("Tile");
    Tap("CloseStable");
    Tap("Fight");
    EXPECT_EQ(challenge.TimesAttempted(), 1);
}

TEST_F(SetUpScreen, TheBuyingLessonPaysForTheCardAndAllowsNothingElse) {
    // There are no coins at all, yet the purchase below goes through and the balance is still 0
    // after it: the lesson covers the price.
    Arrive(1, {{Caveman, 1, left}}, {{"Has_Seen_Buying_FTUE", 0}, {"Has_Seen_Merging_FTUE", 0}, {"Coins", 0}});
    EXPECT_FALSE(CanTap("Fight"));
    // While the lesson runs, neither a drag nor the back key has any effect.
    Drag(Tile(left), Tile(right));
    Back();
    EXPECT_EQ(Formation(), "1@0,0");

    Tap("Buy");
    const UI_BattlefieldSetUp& screen = *MasterManager::UIManager().battleFieldSetup;
    EXPECT_EQ(Army().ArmySize(), 2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(screen.SeenBuyingFTUE());
    Tap("NewCard/Continue");
    EXPECT_EQ(Army().CurrentFormation().size(), 2U);
    EXPECT_TRUE(CanTap("Fight"));
}

TEST_F(SetUpScreen, TheMergingLessonEndsWithItsButton) {
    Arrive(2, {{Caveman, 1, left}, {Caveman, 1, right}}, {{"Has_Seen_Merging_FTUE", 0}});
    // The back key does not end the lesson; its own button does, and after that a drag merges as
    // usual.
    Back();
    Tap("MergeFtue/Continue");
    EXPECT_TRUE(MasterManager::UIManager().battleFieldSetup->SeenMergingFTUE());
    Drag(Tile(left), Tile(right));
    EXPECT_EQ(Formation(), "2@2,0");
}

// Nothing in the game plays it; it shows a merge up close, with the screen out of the way until it is over.
TEST_F(SetUpScreen, TheGuidedMergeMergesInCloseUpAndGivesTheScreenBack) {
    Arrive(2, {{Caveman, 1, left}, {Caveman, 1, right}});
    std::vector<Ref<UnitPrefabContainer>> groups;
    // Several bodies share one group, so each container is kept once, in the order first met. The
    // routine needs exactly the two groups.
    for (const auto& body : MasterManager::BattleManager().PlayerArmy()) {
        if (std::ranges::find(groups, body->PrefabContainer()) == groups.end())
            groups.push_back(body->PrefabContainer());
    }
    ASSERT_EQ(groups.size(), 2U);
    InputManager& input = MasterManager::InputManager();
    input.StartRoutine(input.ShowMergingFTUE(groups[0], groups[1], true));
    const auto screenIsBack = [] { return PanelManager::IsPanelEnabled(PanelID::BattlefieldSetUp); };
    // The routine is checked at three moments: after one second the screen is hidden and nothing
    // has merged, after three the merge is done with the screen still hidden, and after seven the
    // screen is back.
    phone->Wait(1);
    EXPECT_FALSE(screenIsBack());
    EXPECT_EQ(Formation(), "1@0,0 1@2,0");
    phone->Wait(2);
    EXPECT_EQ(Formation(), "2@2,0");
    EXPECT_FALSE(screenIsBack());
    phone->Wait(4);
    EXPECT_TRUE(screenIsBack());
    Tap("ToyPreview/Continue");  // The first of this rank.
    Drag(Tile(right), Tile(rear));
    EXPECT_EQ(Formation(), "2@1,2") << "the hand is free again";
}

TEST_F(SetUpScreen, AfterAWarpItShowsTheLevelArrivedAt) {
    Arrive(15, {{Caveman, 10, left}});
    Tap("Fight");
    Await("EOR_Win");
    Tap("EOR_Win/Continue");
    EnterCampaign();
    // The battle was at index 15 and winning it moves on to 16, which the screen, counting from
    // one, calls level 17.
    EXPECT_TRUE(Shows("Level 17"));
}

}  // namespace
