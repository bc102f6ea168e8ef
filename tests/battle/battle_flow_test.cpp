/*
 * Plays whole battles in the running game, from the set-up screen to the panel at the end, and
 * checks rewards, progress, the enemy's nerf, placement, camera and scenery. A test writes a save
 * through Arrive, which boots and enters the set-up, then calls Fight, or StartBattle followed by
 * Outcome. Much of the state is checked after a Restart, so it must have come through the save. A
 * Restart leaves the set-up screen, and EnterSetUp has to follow before the next battle.
 */
#include "army/areas/area_manager.h"
#include "army/areas/environment_area_controller.h"
#include "army/army_manager.h"
#include "army/groups/unit_prefab_container.h"
#include "army/inventory_manager.h"
#include "army/levels/challenges_container.h"
#include "battle/battle_manager.h"
#include "battle/field/battlefield_camera.h"
#include "battle/field/fight_area.h"
#include "battle/field/grid_manager.h"
#include "battle/units/unit.h"
#include "engine/base/strings.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "support/game_test.h"
#include "ui/panels/panel_manager.h"

namespace {

// One unit of the player's army and the tile it is saved on. Arrive turns it into an entry of the
// inventory and an entry of the formation.
struct Placed {
    Animals kind;
    int rank;
    Vec2i tile;
};

class BattleFlow : public GameTest {
protected:
    // A player at this level of the campaign, past all guidance, on the set-up screen.
    void Arrive(int level, const std::vector<Placed>& units, Json extra = Json::object()) {
        std::vector<std::string> army, formation;
        for (const Placed& unit : units) {
            // The size is read before the entry is added, so it numbers the units from 0. The
            // second unit, of kind 5 and rank 9 on tile (1, 1), becomes "5:1:9" in the army and
            // "5:1:9:0,0:1,1" in the formation; the shared beginning ties the two together.
            army.push_back(fmt::format("{}:{}:{}", ToInt(unit.kind), army.size(), unit.rank));
            formation.push_back(fmt::format("{}:0,0:{},{}", army.back(), unit.tile.x, unit.tile.y));
        }
        // These values overwrite the same keys in extra, so a test can add to the save but cannot
        // change the position or the army this way. The stage is level / 10, as the shipped stages
        // have ten levels each.
        extra.update({{"CurrentCampaignLevel", level},
                      {"CurrentCampaignLevelContainer", level / 10},
                      {"ArmyInventory", Join(army, "_")},
                      {"CurrentFormation", Join(formation, "-")},
                      {"Has_Seen_Merging_FTUE", 1}});
        Boot(extra);
        EnterSetUp();
    }

    // Goes from the start of the game to the set-up. The armies already standing are erased before
    // the battlefield is entered, and the waits give the game time to settle before and after the
    // change of area.
    void EnterSetUp() {
        RunFor(5);
        Battle().EraseArmies();
        MasterManager::AreaManager().GoToBattlefield();
        RunFor(3);
    }

    // Answers the panel that the battle ends on.
    PanelID Fight() {
        Battle().StartBattle();
        return Outcome();
    }

    // Waits up to 120 seconds for the battle to end and names the panel that is then open. HUD
    // stands for none of the three, so a comparison with any of them fails.
    PanelID Outcome() {
        EXPECT_TRUE(RunUntil([] { return !Battle().BattleInProgress(); }, 120));
        for (const PanelID panel : {PanelID::EOR_Win, PanelID::EOR_WinBoss, PanelID::EOR_Lose}) {
            if (PanelManager::IsPanelEnabledCheckAll(panel)) return panel;
        }
        return PanelID::HUD;
    }

    static BattleManager& Battle() { return MasterManager::BattleManager(); }
    static GridManager& Grid() { return FightArea::Instance()->PlayerGrid(); }
    static int Level() { return MasterManager::LevelManager().CurrentCampaignLevelIndex(); }
    static int Coins() { return MasterManager::InventoryManager().GetAmountOfCurrency(Currency::Coins); }

    // Strong enough at rank 9 to win the levels they are sent to, while the weakling loses level
    // 18.
    const std::vector<Placed> champions{{Animals::Caveman, 9, {1, 0}}, {Animals::CavemanArcher, 9, {1, 1}}};
    const std::vector<Placed> weakling{{Animals::Caveman, 1, {1, 0}}};
};

TEST_F(BattleFlow, AWinPaysUnlocksAndMovesOnAndAllOfItSurvivesARestart) {
    WriteSettings({{"device", {{"country", "US"}}}});
    NewWorld();
    // The save starts with a nerf, so that the multiplier of 1.0 after the win shows that winning
    // clears it.
    Arrive(4, champions, {{"Coins", 0}, {"Gems", 7}, {"CurrentDamageNerf", -16}});
    const LevelPtr level = FightArea::Instance()->CurrentLevel();
    ASSERT_TRUE(level->unlocksAnimal);
    // Read before the fight, because the event checked at the end reports these amounts and not
    // those after the payment.
    const int coins = Coins();
    const int gems = MasterManager::InventoryManager().GetAmountOfCurrency(Currency::Gems);
    EXPECT_EQ(Fight(), PanelID::EOR_Win);
    Battle().EndBattle();
    const int earned = MasterManager::InventoryManager().GetRewardsThisRound(Currency::Coins);
    EXPECT_GE(earned, level->baseCoinReward);
    // EndBattle has not yet put the round's rewards into the wallet. They are there after the
    // restart, so the sum of held and earned must come out exactly, neither lost nor paid twice.
    const int held = Coins();

    Restart();
    EXPECT_EQ(Level(), 5);
    EXPECT_EQ(Coins(), held + earned);
    EXPECT_TRUE(MasterManager::ArmyManager().AnimalUnlocked(ToInt(level->animalUnlockable)));
    EXPECT_EQ(Battle().CurrentNerfMultiplier(), 1.0f);
    ASSERT_EQ(SentEvents("battleWon").size(), 1U);
    const Json won = SentEvents("battleWon")[0];
    EXPECT_EQ(won["levelName"], "level4");
    EXPECT_THAT(won["levelDifficultyAB"].get<std::string>(), testing::MatchesRegex("ControlGroup_[A-Z]"));
    EXPECT_GT(won["remainingArmyHealth"].get<float>(), 0.0f);
    EXPECT_LE(won["remainingArmyHealth"].get<float>(), 100.0f);
    // The wallet as it stood before this battle's rewards were paid into it.
    EXPECT_EQ(SentEvents(fmt::format("battle_won:Level_level4:{}:{}", coins, gems)).size(), 1U);
}

TEST_F(BattleFlow, LossesAndOneChangeOfFormationWeakenTheEnemyDownToAFloor) {
    Arrive(18, weakling);
    // The enemy's damage before any loss is the base that both later values are compared with.
    const float fullDamage = Battle().EnemyArmy().front()->GetModifiedAttackDamage();
    EXPECT_EQ(Fight(), PanelID::EOR_Lose);
    // The nerf must survive the restart, and the enemies placed by the new set-up must already
    // carry it.
    Restart();
    EnterSetUp();
    EXPECT_EQ(Level(), 18);
    const float afterLoss = Battle().CurrentNerfMultiplier();
    EXPECT_LT(afterLoss, 1.0f);
    EXPECT_FLOAT_EQ(Battle().EnemyArmy().front()->GetModifiedAttackDamage(), fullDamage * afterLoss);

    Battle().AddToNerf(DamageNerfType::Moving);
    const float afterMove = Battle().CurrentNerfMultiplier();
    // A second change of formation must not weaken the enemy further: the damage below still
    // equals the value after the first one.
    Battle().AddToNerf(DamageNerfType::Moving);
    EXPECT_LT(afterMove, afterLoss);
    EXPECT_FLOAT_EQ(Battle().EnemyArmy().front()->GetModifiedAttackDamage(), fullDamage * afterMove);

    // However many losses add up, the multiplier stays above zero, so the enemy can still do
    // damage.
    for (int loss = 0; loss < 100; ++loss) Battle().AddToNerf(DamageNerfType::Loss);
    EXPECT_GT(Battle().CurrentNerfMultiplier(), 0.0f);
}

TEST_F(BattleFlow, ABossEndsItsStageAndAChallengeMovesOnlyItsOwnTrack) {
    WriteSettings({{"device", {{"country", "US"}}}});
    NewWorld();
    // Level 19 is the last of its stage and therefore has the boss; the win leads to level 20 in
    // the next stage.
    Arrive(19, champions);
    EXPECT_EQ(Fight(), PanelID::EOR_WinBoss);
    Restart();
    EnterSetUp();
    EXPECT_EQ(Level(), 20);

    // The campaign's armies have to go before the challenge level is set up on the same field.
    Battle().EraseArmies();
    FightArea::Instance()->SetUpFightArea(MasterManager::ChallengesContainer().challengeInfos.front().CurrentLevel());
    EXPECT_TRUE(FightArea::Instance()->EnemyGrid().GetNode().IsActive());
    EXPECT_EQ(Fight(), PanelID::EOR_Win);
    Restart();
    EXPECT_EQ(Level(), 20);
    EXPECT_EQ(MasterManager::ChallengesContainer().challengeInfos.front().CurrentIndex(), 1);
    const std::vector<Json> won = SentEvents("battleWon");
    ASSERT_FALSE(won.empty());
    // The campaign win was sent earlier, so the challenge is the last event. Its name comes from
    // the track and the index within it, not from the campaign level.
    EXPECT_EQ(won.back()["levelName"], "ForestFrenzy0");
}

TEST_F(BattleFlow, WhenBothSidesFallTogetherItIsAWinButASurrenderNeverIs) {
    Arrive(3, weakling);
    Battle().StartBattle();
    // No frame runs between these deaths and the surrender, so the battle has not ended as a win
    // yet, and giving up decides it.
    for (const auto& unit : Battle().EnemyArmy()) unit->Die();
    Battle().GiveUp();
    EXPECT_EQ(Outcome(), PanelID::EOR_Lose);
    // Giving up costs the win but does not weaken the enemy, unlike a battle that is lost.
    EXPECT_EQ(Battle().CurrentNerfMultiplier(), 1.0f);

    Arrive(3, weakling);
    Battle().StartBattle();
    // Both sides fall before the next frame. The player's side dies first, so the win does not
    // come from the order of the deaths.
    for (const bool isPlayer : {true, false}) {
        for (const auto& unit : Battle().GetFriendlies(isPlayer)) unit->Die();
    }
    EXPECT_EQ(Outcome(), PanelID::EOR_Win);
}

TEST_F(BattleFlow, SavedEntriesThatDoNotFitWaitInTheStableAndNobodyIsPlacedTwice) {
    // On this 3 by 3 grid the first entry fits. The second wants the same tile, the mammoth at (2,
    // 2) would reach over the edge, and column 9 does not exist. All four remain in the army and
    // one stands in the formation.
    Arrive(1,
           {{Animals::Caveman, 1, {0, 0}},
            {Animals::Caveman, 2, {0, 0}},
            {Animals::WoollyMammoth, 1, {2, 2}},
            {Animals::Caveman, 3, {9, 0}}},
           {{"NewAnimalQueue", "0"}});
    const ArmyManager& army = MasterManager::ArmyManager();
    EXPECT_EQ(army.ArmySize(), 4);
    ASSERT_EQ(army.CurrentFormation().size(), 1U);
    EXPECT_EQ(Battle().PlayerArmySize(), Count(Battle().GetFromCurrent(0)->GetAnimals()));
    EXPECT_EQ(std::ranges::count_if(Grid().AllTiles(), [](const auto& tile) { return tile->Filled(); }), 1);
}

TEST_F(BattleFlow, TheFallenDoNotBlockTheirTilesAtTheNextSetUp) {
    Arrive(18, weakling);
    EXPECT_EQ(Fight(), PanelID::EOR_Lose);
    EnterSetUp();
    EXPECT_EQ(MasterManager::ArmyManager().CurrentFormation().size(), 1U);
    // The tile must hold the newly placed group and not the one that fell there in the last
    // battle.
    EXPECT_EQ(Grid().TileAt({1, 0})->currentAnimal, Battle().GetFromCurrent(0));
}

TEST_F(BattleFlow, ALargeGroupSlidesToFitAndPreviewsLightItsTiles) {
    Arrive(2, {{Animals::Caveman, 1, {0, 0}}, {Animals::Caveman, 1, {0, 1}}});
    ASSERT_EQ(Grid().GridSize(), Vec2i(3, 3));
    // A 2 by 2 group asked for at the corner (2, 2) would need column and row 3, so it moves back
    // to (1, 1) and covers 1 and 2 on both axes.
    EXPECT_THAT(Grid().GetValidAnchorNodes({2, 2}, {2, 2}), testing::ElementsAre(Vec2i(1, 1)));

    const int mammoth = ToInt(Animals::WoollyMammoth);
    ArmyManager& army = MasterManager::ArmyManager();
    ASSERT_TRUE(FightArea::Instance()->PlaceAnimalOnPlayerGrid(mammoth, 1, army.AddToArmy(mammoth)));
    // The two Cavemen hold column 0 in rows 0 and 1, so the mammoth takes columns 1 and 2 of those
    // rows. Its node belongs at the middle of the four tiles, which lies halfway between two
    // opposite corners.
    const Vec3 between =
        (Grid().TileAt({1, 0})->GetNode().Position() + Grid().TileAt({2, 1})->GetNode().Position()) / 2.0f;
    EXPECT_LT(Distance(Grid().TileAt({2, 1})->currentAnimal->GetNode().Position(), between), 1e-4f);
    // Row 2 alone is still free, which leaves no 2 by 2 space for a second mammoth.
    EXPECT_FALSE(FightArea::Instance()->PlaceAnimalOnPlayerGrid(mammoth, 1, army.AddToArmy(mammoth)));

    UnitPrefabContainer& dragged = *Battle().GetFromCurrent(0);
    GridElement& twin = *Grid().TileAt({0, 1});
    // Both groups are Cavemen of rank 1, so the preview shows a merge. The mammoth's tile below
    // refuses the dragged group, and the twin loses its merge mark at that moment.
    EXPECT_TRUE(twin.PreviewAnimal(dragged));
    EXPECT_EQ(twin.State(), TileState::Merging);
    EXPECT_FALSE(Grid().TileAt({1, 0})->PreviewAnimal(dragged));
    EXPECT_EQ(twin.State(), TileState::Previewing);

    FightArea::Instance()->ClearPlayerGrid();
    EXPECT_EQ(army.CurrentFormation().size(), 1U);
    EXPECT_EQ(Battle().PlayerArmySize(), Count(dragged.GetAnimals()));
}

TEST_F(BattleFlow, TheCameraKeepsEverybodyLargeAndInViewOnEveryGridAndShapeOfScreen) {
    // Where the two armies lie on the screen, from 0 to 1 across and down.
    const auto seen = [] {
        const Camera& camera = MasterManager::AreaManager().GetCamera(MenuAreas::GameArea);
        // Starts inside out, with the minimum at 1 and the maximum at 0, so that the units
        // themselves set the bounds: points at 0.3 and 0.6 give an area from 0.3 to 0.6.
        Rect area{Vec2(1), Vec2(0)};
        for (const bool isPlayer : {true, false}) {
            for (const auto& unit : Battle().GetFriendlies(isPlayer)) {
                const Vec2 point = camera.WorldToViewport(unit->Position());
                area = {glm::min(area.min, point), glm::max(area.max, point)};
            }
        }
        return area;
    };
    const Rect screenArea{{0, 0}, {1, 1}};
    // A level of each size of grid that the campaign has, with the player's units in the back corners.
    for (const auto& [level, grid] :
         {std::pair(1, Vec2i(3, 3)), {4, {4, 3}}, {8, {4, 4}}, {18, {5, 4}}, {28, {5, 5}}}) {
        // The height stays at 960 while the width shrinks, so the last screen is the narrowest and
        // the hardest one to fit both armies into.
        for (const Vec2i& screen : {Vec2i(720, 960), Vec2i(540, 960), Vec2i(411, 960)}) {
            SCOPED_TRACE(fmt::format("level {}, width {}", level, screen.x));
            Arrive(level,
                   {{Animals::Caveman, 3, {0, grid.y - 1}}, {Animals::CavemanArcher, 3, {grid.x - 1, grid.y - 1}}});
            ASSERT_EQ(Grid().GridSize(), grid);
            Screen::Resize(screen);
            // The camera gets a frame to adapt to the new size before the positions are measured.
            Frame();
            EXPECT_TRUE(screenArea.Contains(seen().min) && screenArea.Contains(seen().max)) << "in the set-up";
            Battle().StartBattle();
            RunFor(2);
            const Rect inBattle = seen();
            EXPECT_TRUE(screenArea.Contains(inBattle.min) && screenArea.Contains(inBattle.max)) << "in battle";
            EXPECT_GT(inBattle.Size().x, 0.35f) << "the armies are lost in the scenery";
        }
    }
}

TEST_F(BattleFlow, APanHoldsTheCameraForAWhile) {
    Arrive(18, {{Animals::Turtle, 4, {1, 3}}});
    Battle().StartBattle();
    RunFor(1.2);
    BattlefieldCamera& rig = *BattlefieldCamera::Instance();
    // Far more than the camera may travel, so the position read next is the limit of a pan and not
    // the distance asked for.
    rig.Pan({10000, 0});
    const Vec3 held = rig.GetNode().Position();
    EXPECT_GT(held.x, 2.0f);
    EXPECT_LT(held.x, 8.0f);
    // After 2.5 seconds the camera has not moved at all; 1.5 seconds later it is on its way back.
    // The hold therefore ends somewhere between 2.5 and 4 seconds after the pan.
    RunFor(2.5);
    EXPECT_EQ(rig.GetNode().Position(), held);
    RunFor(1.5);
    EXPECT_LT(rig.GetNode().Position().x, held.x - 1.0f);
}

TEST_F(BattleFlow, AWarpLevelBringsItsOwnSceneryAndMissingSceneryFallsBack) {
    Arrive(16, champions);
    AreaManager& areas = MasterManager::AreaManager();
    EXPECT_TRUE(areas.UsingOverride());
    EXPECT_EQ(areas.fightEnvironment.Loaded()->GetNode().name,
              FightArea::Instance()->CurrentLevel()->overrideLevelPrefab->levelName);
    EXPECT_EQ(areas.CurrentMenuArea(), MenuAreas::GameArea);

    // Levels 59 and 60 lie on either side of the change of era, which pins the boundary to the
    // exact level.
    EXPECT_EQ(areas.GetAreaForLevelIndex(59), Areas::Prehistoric);
    EXPECT_EQ(areas.GetAreaForLevelIndex(60), Areas::Desert);
    // No scenery has this name. The area falls back to its default and logs the path once, instead
    // of leaving the field bare.
    areas.SwitchToChallengeArea("Nowhere");
    EXPECT_EQ(areas.fightEnvironment.Loaded(), areas.fightEnvironment.fallback);
    EXPECT_EQ(Logged("Environment Area Controller for level at path Nowhere"), 1);
}

}  // namespace
