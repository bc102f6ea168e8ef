/*
 * Boots the game from an army and a formation given as text, acts on ArmyManager or the catalogue,
 * and compares the results. An army entry reads kind:id:rank, with underscores between entries,
 * and -1:-1 keeps a kind on record without a unit. Formation entries start with the same three
 * numbers and are joined by hyphens. Where a test restarts or quits, it checks that the change
 * reached the save.
 */
#include "army/army_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/groups/unit_prefab_container.h"
#include "army/inventory_manager.h"
#include "battle/battle_manager.h"
#include "battle/field/fight_area.h"
#include "core/save/save_manager.h"
#include "engine/base/lists.h"
#include "support/game_test.h"
#include "ui/panels/panel_manager.h"

using testing::ElementsAre;

namespace {

// This kind appears as 2 in the texts below.
constexpr int caveman = ToInt(Animals::Caveman);

class PlayersArmy : public GameTest {
protected:
    void BootWith(std::string_view army, std::string_view formation = "") {
        Boot({{"ArmyInventory", army}, {"CurrentFormation", formation}});
    }
    static ArmyManager& Army() { return MasterManager::ArmyManager(); }
    static AnimalsContainer& Catalogue() { return MasterManager::AnimalsContainer(); }
    static std::string ArmyText() { return MasterManager::SaveManager().GetString(SavedStrings::ArmyInventory); }
};

}  // namespace

TEST_F(PlayersArmy, OnlyANewPlayerGetsTheStartingArmy) {
    Boot();
    EXPECT_EQ(Army().ArmySize(), 1);
    EXPECT_EQ(Army().AmountInBarracks(), 0);
    // Kind 7 has no unit here, yet its entry is enough to count as an existing player, so nothing
    // is added.
    BootWith("7:-1:-1");
    EXPECT_EQ(ArmyText(), "7:-1:-1");
}

TEST_F(PlayersArmy, KindsOfLevelsAlreadyWonAreUnlockedAtStartUp) {
    Boot();
    const auto unlock = Catalogue().AnimalUnlocks.at(1);
    // With 0 the player stands at the unlocking level and has yet to win it; with 1 that level is
    // behind them.
    for (const int past : {0, 1}) {
        Boot({{"ArmyInventory", "2:0:1"}, {"CurrentCampaignLevel", unlock.level + past}});
        EXPECT_EQ(Army().AnimalUnlocked(unlock.id), past == 1);
    }
}

TEST_F(PlayersArmy, NewUnitsTakeTheSmallestFreeIdAndWaitInTheQueue) {
    BootWith("2:0:1_2:1:1_2:3:1");
    // Ids are shared between kinds: 0, 1 and 3 are taken, so the first newcomer gets 2 and the
    // next gets 4.
    EXPECT_EQ(Army().AddToArmy(4, 3, true), 2);
    // No unit of kind 999 results: the saved text shows this one as 2:4:1, a caveman of rank 1.
    EXPECT_EQ(Army().AddToArmy(999, 1, true), 4);
    Restart();
    EXPECT_EQ(ArmyText(), "2:0:1_2:1:1_2:3:1_2:4:1_4:2:3");
    EXPECT_THAT(Army().GetNewAnimalQueue(), ElementsAre(2, 4));
}

TEST_F(PlayersArmy, TheFormationIsMadeToAgreeWithTheArmy) {
    // The formation has unit 0 at rank 1 where the army says 4, and lists unit 1 as kind 2 where
    // the army says 4. The first is corrected and the second dropped.
    BootWith("2:0:4_4:1:1", "2:0:1:0,0:0,0-2:1:1:0,0:1,0");
    Army().ValidateArmy();
    EXPECT_THAT(Army().CurrentFormation(), ElementsAre(UnitLoccationContainer{caveman, 0, 4}));
}

TEST_F(PlayersArmy, OnlyTwoEqualUnitsBelowTheTopMerge) {
    const std::string army = "2:0:1_2:1:2_2:2:10_2:3:10_4:4:1";
    BootWith(army);
    // In turn: ranks 1 and 2 differ, both units are at the top rank 10, the kinds differ, a unit
    // meets itself, and unit 9 does not exist.
    for (const auto& [base, merging] : {std::pair(0, 1), {2, 3}, {0, 4}, {0, 0}, {9, 0}}) {
        Army().MergeAnimals(caveman, base, merging);
    }
    EXPECT_EQ(ArmyText(), army);
    EXPECT_EQ(Army().GetMergeableCount(), 0);
}

TEST_F(PlayersArmy, AMergeIsReportedAndANewBestRankIsShownOnce) {
    BootWith("2:0:1_2:1:1_2:2:1_2:3:1");
    EXPECT_EQ(Army().MergeAnimals(caveman, 1, 0), (UnitContainer{2, 1}));
    EXPECT_EQ(ReadSave()["LargestAnimalRankAchieved_2"], 2);
    EXPECT_EQ(SentEvents("animal_merged:Level_0:Caveman:2:False").size(), 1);
    EXPECT_TRUE(PanelManager::IsPanelEnabledCheckAll(PanelID::ToyPreview));

    Restart();
    // The first id survives a merge, so unit 2 absorbs unit 3. Rank 2 was already reached before
    // the restart, so the preview stays closed.
    Army().MergeAnimals(caveman, 2, 3);
    EXPECT_EQ(ArmyText(), "2:1:2_2:2:2");
    EXPECT_FALSE(PanelManager::IsPanelEnabledCheckAll(PanelID::ToyPreview));
}

TEST_F(PlayersArmy, MergeAllKeepsAsManyUnitsOnTheFieldAsItCan) {
    // Four merges are possible: units 2 and 3 on the field each absorb one of the waiting 0 and 1,
    // unit 4 absorbs 5, and 8 absorbs 6. Units 2 and 3 then both have rank 3 but stay apart, since
    // a result is not merged again in the same call.
    BootWith("2:0:2_2:1:2_2:2:2_2:3:2_4:4:3_4:5:3_4:6:1_4:7:1_4:8:1",
             "2:2:2:0,0:0,0-2:3:2:0,0:1,0-4:4:3:0,0:0,1-4:5:3:0,0:1,1");
    FightArea::Instance()->SetUpFightArea();
    EXPECT_EQ(Army().MergeAllAnimals(), 4);

    const BattleManager& battle = MasterManager::BattleManager();
    EXPECT_EQ(battle.GetFromCurrent(2)->Rank(), 3);
    EXPECT_EQ(battle.GetFromCurrent(4)->Rank(), 4);
    EXPECT_FALSE(battle.GetFromCurrent(5));
    Quit();
    EXPECT_EQ(ReadSave()["ArmyInventory"], "2:2:3_2:3:3_4:4:4_4:7:1_4:8:2");
    EXPECT_EQ(ReadSave()["CurrentFormation"], "2:2:3:0,0:0,0-2:3:3:0,0:1,0-4:4:4:0,0:0,1");
}

TEST_F(PlayersArmy, ASoldUnitIsPaidForOnceAndStaysSold) {
    BootWith("2:0:1_4:1:3", "2:0:1:0,0:0,0-4:1:3:0,0:1,0");
    // Rewards are indexed from 0, so rank 3 is paid from index 2.
    const int price = Catalogue().GetAnimalUnit(4)->sellRewards.at(2).amount;
    Army().SellAnimal(4, 1);
    // The unit is gone by now, so this sale must add nothing to the coins.
    Army().SellAnimal(4, 1);
    Restart();
    EXPECT_EQ(ArmyText(), "2:0:1_4:-1:-1");
    EXPECT_EQ(MasterManager::InventoryManager().GetAmountOfCurrency(Currency::Coins), price);
}

TEST_F(PlayersArmy, DrawsKeepToWhatIsUnlocked) {
    BootWith("2:0:1_4:-1:-1");
    std::set<int> fallbacks, scenery;
    // Enough draws for both kinds to turn up: at even odds, the chance of missing one of them is 2
    // in 2^50.
    for (int draw = 0; draw < 50; ++draw) {
        // Neither unlocked kind is asked for by this rarity, so the draw falls back to kinds 2 and
        // 4.
        fallbacks.insert(Catalogue().GetUnlockedAnimalOfRarity(AnimalRarity::Legendary));
        scenery.insert(Catalogue().GetMenuAnimal(true, 0, 10));
        const int fromStore = Catalogue().GetUnlockedAnimalOfRarity(AnimalRarity::Legendary, true);
        EXPECT_EQ(Catalogue().GetUnlockCondition(fromStore), AnimalUnlockConditions::CardPacks);
        EXPECT_EQ(Catalogue().GetAnimalRarity(fromStore), AnimalRarity::Legendary);
    }
    EXPECT_THAT(fallbacks, ElementsAre(2, 4));
    EXPECT_THAT(scenery, ElementsAre(2, 4));
    const auto next = Catalogue().AnimalUnlocks.at(1);
    EXPECT_EQ(Catalogue().GetMenuAnimal(false, -1, next.level + 1), next.id);
}

TEST_F(PlayersArmy, KindsAreListedByEraWithThoseFromPacksLast) {
    Boot();
    const auto place = [](Animals kind) { return IndexOf(Catalogue().UnitIDsByChronology(), ToInt(kind)); };
    EXPECT_EQ(place(Animals::Caveman), 0);
    // Places count from 0, so the last kind of the era has a place one below the number of its
    // kinds.
    EXPECT_EQ(place(Animals::Trex) + 1, Count(Catalogue().GetUnitsForArea(Areas::Prehistoric)));
}
