/*
 * Holds the shipped data to rules that span several tables: unit kinds, campaign, challenges,
 * tuning values and battlefield. ShippedData boots the whole game and reads the data through its
 * managers, so the checks see what the game sees. The arena tests at the end put shipped kinds
 * into a real fight, for faults that show up in motion and not in a table. A new kind, level or
 * era has to pass here.
 */
#include "army/areas/area_manager.h"
#include "army/army_manager.h"
#include "army/catalogue/animals_container.h"
#include "army/groups/unit_mesh_container.h"
#include "army/levels/challenges_container.h"
#include "battle/effects/fx_master.h"
#include "battle/field/battlefield_camera.h"
#include "battle/field/fight_area.h"
#include "battle/field/grid_manager.h"
#include "battle/units/stun_levels.h"
#include "battle/units/unit_kind.h"
#include "core/global.h"
#include "core/variables.h"
#include "core/weight_handler.h"
#include "engine/base/data.h"
#include "engine/base/lists.h"
#include "engine/render/model_renderer.h"
#include "support/arena_test.h"
#include "support/game_test.h"
#include "ui/localisation/loc_manager.h"

using testing::Each;
using testing::Gt;

namespace {

// The campaign checks rest on this length: a boss closes every tenth level, and eras end on a
// multiple of it.
constexpr int levelsPerStage = 10;

// The rules that the game's code takes for granted of its data, and that reading one file cannot check.
class ShippedData : public GameTest {
protected:
    void SetUp() override { Boot(); }
    static const AnimalsContainer& Catalogue() { return MasterManager::AnimalsContainer(); }

    static void ExpectText(LocIDs id) { EXPECT_NE(LocManager::Instance()->Get(id), "") << "text " << ToInt(id); }

    // Checks that an army is not empty, that its units stay on the grid without sharing a tile,
    // and that its bosses have the boss rank and a kind that allows it. Campaign, challenges and
    // the opening formation all go through it.
    static void ExpectSoundArmy(const std::vector<UnitLoccationContainer>& army, Vec2i grid) {
        EXPECT_FALSE(army.empty());
        std::set<std::pair<int, int>> filled;
        for (const auto& unit : army) {
            // The pivot tile is where the unit's anchor tile lies, so the difference is the
            // footprint's first corner. A 2 by 2 unit with anchor (1, 1) and pivot (2, 2) starts
            // at (1, 1) and ends before (3, 3), which just fits a 3 by 3 grid.
            const Vec2i first = unit.pivotTile - unit.anchorTile;
            const Vec2i end = first + UnitKind::Of(unit.unitID).footprint;
            const Animals kind = Catalogue().GetEnum(unit.unitID);
            EXPECT_TRUE(first.x >= 0 && first.y >= 0 && end.x <= grid.x && end.y <= grid.y)
                << EnumName(kind) << " is off the grid";
            for (int x = first.x; x < end.x; ++x) {
                // The insertion fails for a tile that an earlier unit has taken, and that is how
                // an overlap shows.
                for (int y = first.y; y < end.y; ++y)
                    EXPECT_TRUE(filled.emplace(x, y).second) << EnumName(kind) << " overlaps";
            }
            if (!unit.isBoss) continue;
            EXPECT_EQ(unit.unitRank, Global::bossRank);
            EXPECT_TRUE(Catalogue().GetAnimalUnit(unit.unitID)->canBeBoss) << EnumName(kind);
        }
    }
};

}  // namespace

TEST_F(ShippedData, EveryKindIsWhole) {
    // An assertion, because a catalogue of the wrong size would make the checks of the single
    // records below pointless.
    ASSERT_EQ(Count(Catalogue().AllAnimals()), EnumCount<Animals>());
    EXPECT_EQ(Catalogue().GetUnlockCondition(ToInt(Animals::Caveman)), AnimalUnlockConditions::CardPacks);
    // Gathers the texts of all kinds so far. A record copied for a new kind with a text left
    // unchanged fails on the insertion, as does one text used twice within a kind.
    std::set<LocIDs> texts;
    for (const UnitData& unit : Catalogue().AllAnimals()) {
        SCOPED_TRACE(EnumName(unit.animalEnum));
        // The id and the enum value must agree, since code here and elsewhere turns one into the
        // other with ToInt.
        EXPECT_EQ(unit.id, ToInt(unit.animalEnum));
        std::vector own = unit.bossNames;
        own.insert(own.end(), {unit.animalName, unit.animalDescription, unit.animalStoreDescription, unit.perkName,
                               unit.perkDescription});
        for (const LocIDs id : own) {
            ExpectText(id);
            EXPECT_TRUE(texts.insert(id).second) << "text " << ToInt(id) << " is another kind's";
        }
        EXPECT_TRUE(Assets::Find(unit.perkIcon) && Assets::Find(unit.infoBackground));

        const UnitKind& kind = UnitKind::Of(unit.id);
        for (const auto& table :
             {kind.stats.baseHealths, kind.stats.baseDamages, kind.stats.baseAttackSpeeds, kind.stats.baseMoveSpeeds}) {
            EXPECT_THAT(table, Each(Gt(0)));
        }
        EXPECT_THAT((std::array{kind.lookSpeed, kind.inAngleLookSpeed, kind.attackAngle}), Each(Gt(0)));
        // A boss is a single body, so a kind that comes as a group may not be marked as one.
        EXPECT_TRUE(!unit.canBeBoss || kind.BodyCount() == 1);
        // This holds in both directions: a melee kind with a shot fails just as a ranged or flying
        // kind without one does.
        EXPECT_EQ(kind.shot.has_value(), unit.animalType != UnitTypes::Meelee);
        EXPECT_EQ(kind.altitude > 0, unit.animalType == UnitTypes::Flying);

        // A unit switches these off again, so they must never be handed to another meanwhile.
        using enum AnimalPFX;
        for (const AnimalPFX slot : {Walk, Stunned, Charm, Poison, Bork, Slow}) {
            // None passes in both groups of slots, so a kind may leave an effect out; at() throws
            // if the table has no such slot.
            const FXTypes effect = kind.effects.at(ToInt(slot)).pfx;
            EXPECT_TRUE(effect == FXTypes::None || FXMaster::GetPoolBehaviourType(effect) == PoolBehaviourType::Expand);
        }
        for (const AnimalPFX slot : {Attack, Merge, Death, Place, Taunt}) {
            const FXTypes effect = kind.effects.at(ToInt(slot)).pfx;
            EXPECT_TRUE(effect == FXTypes::None ||
                        FXMaster::GetPoolBehaviourType(effect) == PoolBehaviourType::Recycle);
        }
    }
}

TEST_F(ShippedData, TheCampaignIsOneUnbrokenRoad) {
    const LevelManager& campaign = MasterManager::LevelManager();
    // Stands in for a level before the first, so the same step of one makes the road begin at
    // level 0. It is carried across stages, which makes the comparisons hold at the seams too.
    Level previous{.levelIndex = -1};
    std::vector<std::pair<int, int>> unlocks;
    std::optional<int> firstWarp;
    for (int position = 0; position < campaign.NumberOfCampaignContainers(); ++position) {
        const LevelContainerPtr stage = campaign.LoadCampaignContainer(position);
        EXPECT_EQ(stage->NumberOfLevels(), levelsPerStage);
        ExpectText(stage->levelName);
        for (const LevelPtr& level : stage->levels) {
            SCOPED_TRACE(fmt::format("level {}", level->levelIndex));
            EXPECT_EQ(level->levelIndex, previous.levelIndex + 1);
            // The larger of both sizes, taken for each axis, must be the current one, so neither
            // axis ever shrinks. Going from 4 by 3 to 3 by 4 would fail although the number of
            // cells is the same.
            EXPECT_EQ(glm::max(level->levelGridSize, previous.levelGridSize), level->levelGridSize);
            EXPECT_LE(level->levelGridSize.x * level->levelGridSize.y, Global::largestGridCells);
            ExpectSoundArmy(level->levelUnits, level->levelGridSize);
            // A named boss closes every stage, and only there.
            EXPECT_EQ(level->hasBoss, level == stage->levels.back());
            if (level->hasBoss) ExpectText(level->bossName);
            if (level->unlocksAnimal) unlocks.emplace_back(level->levelIndex, ToInt(level->animalUnlockable));
            if (const auto& warp = level->overrideLevelPrefab) {
                // Two levels in a row may not both bring their own scenery, not even across the
                // end of a stage.
                EXPECT_FALSE(previous.overrideLevelPrefab);
                if (!firstWarp) firstWarp = level->levelIndex;
                EXPECT_TRUE(Assets::Find("Environments/FightArea/" + warp->levelName + ".json"));
            }
            previous = *level;
        }
    }

    // A saved formation is cut to the largest grid's cells, so that grid is the last one.
    EXPECT_EQ(previous.levelGridSize.x * previous.levelGridSize.y, Global::largestGridCells);

    // The player glimpses a later age early on.
    EXPECT_LT(firstWarp.value_or(INT_MAX), 20);

    std::vector<std::pair<int, int>> promised;
    for (const auto& unlock : Catalogue().AnimalUnlocks) {
        // The Caveman is left out because card packs unlock it and no level does. Entries of the
        // schedule beyond the last level are left out as well, since the road does not reach them
        // yet.
        const bool reached = unlock.id != ToInt(Animals::Caveman) && unlock.level <= previous.levelIndex;
        if (reached) promised.emplace_back(unlock.level, unlock.id);
    }
    // Pairs of level and kind are compared in order, so the schedule must be sorted by level and
    // each stage file must announce the same kind at the same level.
    EXPECT_EQ(unlocks, promised);

    const auto& eras = MasterManager::AreaManager().AreaProgression();
    // An era changes where a stage changes, and the last one must reach beyond the final level, so
    // that no level is left without an era.
    for (const auto& era : eras) EXPECT_EQ(era.levelToEndOn % levelsPerStage, 0);
    EXPECT_GT(eras.back().levelToEndOn, previous.levelIndex);
}

TEST_F(ShippedData, TheOpeningGivesTheGuidanceWhatItNeeds) {
    const LevelManager& campaign = MasterManager::LevelManager();
    const auto formation = MasterManager::ArmyManager().CurrentFormation();
    // This is the formation of a boot without any saved values, so it has to fit the first level's
    // grid.
    ExpectSoundArmy(formation, campaign.GetCurrentCampaignLevel()->levelGridSize);
    // Until the merge is taught, every card is of the schedule's first kind.
    EXPECT_EQ(formation.at(0).unitID, Catalogue().AnimalUnlocks.at(0).id);
    EXPECT_EQ(formation.at(0).unitRank, 1);
    // The second kind may not arrive before level 2, which leaves the levels before it to the
    // first kind alone.
    EXPECT_GE(Catalogue().AnimalUnlocks.at(1).level, 2);
    EXPECT_GT(campaign.GetLevelByLevelId(5)->chestRewards[ToInt(ChestTypes::BasicChest)], 0);
}

TEST_F(ShippedData, EveryChallengeCanBePlayed) {
    // A new track is covered as soon as it is in the list. Its units go through the same army
    // check as the campaign's, although its levels may not have bosses.
    for (const ChallengeInfo& track : MasterManager::ChallengesContainer().challengeInfos) {
        SCOPED_TRACE(EnumName(track.challenge));
        EXPECT_GE(track.totalTriesAvailable, 1);
        EXPECT_GE(track.levelUnlockedAt, Global::challengesUnlockLevel);
        EXPECT_FALSE(track.levelPaths.empty());
        ExpectText(track.challengeTitle);
        ExpectText(track.newChallengeDescription);
        for (const LevelPtr& level : track.Container().levels) {
            ExpectSoundArmy(level->levelUnits, level->levelGridSize);
            EXPECT_LE(level->levelGridSize.x * level->levelGridSize.y, Global::largestGridCells);
            EXPECT_GT(level->gridDistanceFromPlayer, 0);
            EXPECT_FALSE(level->hasBoss) << "only the campaign's multipliers can make a boss";
        }
    }
}

TEST_F(ShippedData, TheTablesCoverEveryCase) {
    for (const WeightInfo& info : Global::weightHandler().weightInfos) {
        EXPECT_THAT((std::array{info.knockbackDistance, info.knockbackTime}), Each(Gt(0)));
        EXPECT_THAT(info.multiplierFromOtherWeights, Each(Gt(0)));
        // Samples the whole curve in steps of a hundredth, since a curve with positive end points
        // can still dip to zero between them.
        for (int percent = 0; percent <= 100; ++percent) EXPECT_GT(info.knockbackCurve.Evaluate(percent / 100.0f), 0);
    }
    // These tables are expected to hold one value per stun level and one per rank, so a new enum
    // value or a higher maxRank needs a new entry here.
    EXPECT_EQ(Count(Variables::GetFloats(Variables::stunTimes)), EnumCount<StunLevels>());
    EXPECT_EQ(Count(Variables::GetFloats(Variables::coinRewardMultiplier)), Global::maxRank);
    EXPECT_EQ(Count(Variables::GetFloats(Variables::attackSpeedVariance)), 2);
    for (const auto wait : {Variables::waitTimeForBasicChest, Variables::waitTimeForEpicChest}) {
        EXPECT_GE(Variables::GetInt(wait), 1);
        // The wait is read both as an integer and as a float, so it must be a whole number: 4.5
        // would be cut to 4 in one reading and stay 4.5 in the other.
        EXPECT_EQ(Variables::GetInt(wait), Variables::GetFloat(wait));
    }
}

TEST_F(ShippedData, TheBattlefieldLiesAroundItsMiddleAndTheCameraKeepsItLarge) {
    const FightArea& area = *FightArea::Instance();
    EXPECT_EQ(area.PlayerGrid().GetNode().Rotation(), Quat{});
    EXPECT_LT(Distance(area.EnemyGrid().GetNode().Forward(), -Axis::forward), 1e-4f) << "the enemy faces the player";
    // Checks the first level and a late one with a larger grid, because the middle must stay at z
    // = 0 whatever the size: a player front at -1.5 needs an enemy front at 1.5.
    for (const int level : {0, 28}) {
        FightArea::Instance()->SetUpFightArea(MasterManager::LevelManager().GetLevelByLevelId(level));
        const float playerFront = area.PlayerGrid().GetFrontMostTilePosition().z;
        const float enemyFront = area.EnemyGrid().GetFrontMostTilePosition().z;
        EXPECT_LT(playerFront, 0.0f);
        EXPECT_FLOAT_EQ(playerFront, -enemyFront) << "level " << level;
    }

    const CameraSettings camera = CameraSettings::Read(Data::Load("battle.json")["camera"]);
    for (const float fieldOfView : {camera.maxZoomIn, camera.maxZoomOut, camera.minAutoFov, camera.maxAutoFov}) {
        EXPECT_GE(fieldOfView, 20.0f);
        EXPECT_LE(fieldOfView, 60.0f);
    }
    EXPECT_LT(camera.maxZoomIn, camera.maxZoomOut);
    EXPECT_LT(camera.minAutoFov, camera.maxAutoFov);
    // The wide tolerance leaves room for tuning and still catches a value entered in another unit,
    // such as 20 for a single frame.
    EXPECT_NEAR(camera.panSpeed, 1200.0f, 300.0f) << "it is scaled by the frame time";
}

using ShippedDataInBattle = ArenaTest;

TEST_F(ShippedDataInBattle, AFlyerStandsOnTheGroundWithItsModelRaised) {
    for (const UnitData& record : MasterManager::AnimalsContainer().AllAnimals()) {
        if (record.animalType != UnitTypes::Flying) continue;
        // The arena is shared by the whole loop, so the flyer of the last round has to go before
        // the next one is placed.
        arena->Clear();
        const Unit& flyer = Player(record.animalEnum, {0, 0, -2});
        Start();
        RunFor(0.5);
        // The unit itself stays at height 0 and its renderer's node alone is raised, so distances
        // between units are not stretched by the altitude.
        EXPECT_EQ(flyer.Position().y, 0.0f) << EnumName(record.animalEnum);
        EXPECT_GT(flyer.MeshContainer()->renderer->GetNode().Position().y, 0.5f) << EnumName(record.animalEnum);
    }
}

TEST_F(ShippedDataInBattle, EveryShooterHitsTheSmallestBodiesFromNearAndFarAlsoAsABoss) {
    // Fixes the random rolls, so that a miss comes from the kind's own data and not from chance.
    FixRolls(1);
    for (const UnitData& record : MasterManager::AnimalsContainer().AllAnimals()) {
        const UnitKind& kind = UnitKind::Of(record.id);
        // The smallest body on the ground and the smallest in the air.
        for (const Animals targetKind : {Animals::PirateCrew, Animals::Wasps}) {
            // Bit by bit, the variant picks the case: 0 and 1 are an ordinary unit, 2 and 3 a
            // boss, even ones are near and odd ones far. A kind without a shot skips the loop, and
            // one that cannot be a boss stops after two.
            for (int variant = 0; kind.shot && variant < (record.canBeBoss ? 4 : 2); ++variant) {
                arena->Clear();
                const Unit& shooter = *arena->AddEnemy(kind.animal, {.boss = variant >= 2}).GetAnimalScript();
                // The far case stays a little inside the range, at 95 percent, so that the shooter
                // need not walk before it fires.
                const float gap = variant % 2 == 0 ? 0.0f : 0.95f * kind.baseAttackRange;
                const float room = kind.BodyCount() > 1 ? 0.7f : 0.25f;
                // With a radius of 0.5, a room of 0.25 and a range of 4, the target stands at z =
                // -0.75 when near and at -0.75 - 3.8 = -4.55 when far. A group gets more room
                // because its bodies stand around its middle.
                Unit& target = Player(targetKind, {0, 0, -shooter.AnimalRadius() - room - gap}, 10);
                Start({&target});
                EXPECT_GT(NextWound(target, 5), 0.0f)
                    << EnumName(kind.animal) << " at " << EnumName(targetKind) << ", variant " << variant;
            }
        }
    }
}
