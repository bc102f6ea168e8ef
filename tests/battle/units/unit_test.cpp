/*
 * Covers what units have in common: choosing a target, striking, dying, rewards, level
 * multipliers, knock-backs, timed effects, bosses and the reuse of a body from an earlier battle.
 * Tests put bodies into the arena, call Start and then advance time, mostly using plain robots and
 * turtles so that specials stay out of the way. Level and nerf are state of the managers, not of
 * the arena, so they are set before the bodies that should take them are added.
 */
#include "army/groups/unit_mesh_container.h"
#include "army/inventory_manager.h"
#include "army/levels/level_manager.h"
#include "core/variables.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/render/model_renderer.h"
#include "services/remote/remote_settings_manager.h"
#include "support/arena_test.h"

namespace {

using enum Animals;
using Stat = ModifiableAnimalStats;

// Below their special's rank, enemy robots and cowboys are plain melee and ranged fighters.
using UnitTest = ArenaTest;

// A trail counts as shown if at least one effect under the walk pivot is active. A design without
// that pivot shows none.
bool ShowsTrail(const Unit& unit) {
    const Ref<Node> pivot = unit.DesignContainer().FindChild("Effects/Walk");
    return pivot && std::ranges::any_of(pivot->Children(), [](const Ref<Node>& effect) { return effect->IsActive(); });
}

TEST_F(UnitTest, WalksUpFacesItsTargetAndStrikesOncePerPeriodUntilTheBattleIsWon) {
    Unit& walker = Player(Robot, {2, 0, -3});
    Unit& target = Enemy(Turtle, {-2, 0, 1});
    FixRolls(0.5);
    Start({&target});
    target.GetNode().LookAt(walker.Position());

    EXPECT_FLOAT_EQ(NextWound(target), walker.GetAttack());
    EXPECT_TRUE(walker.IsInAttackRange(target));
    EXPECT_LT(AngleBetween(walker.GetNode().Forward(), target.Position() - walker.Position()), 5.0f);
    // NextWound returns as soon as the target is hurt, so the time between two calls is the time
    // between two blows, give or take a frame.
    const float firstBlow = Time::Now();
    NextWound(target);
    EXPECT_NEAR(Time::Now() - firstBlow, walker.GetModifiedAttackSpeed(), 0.05f);

    // The walker is switched off when the battle is won, which is awaited here; the death of the
    // target alone would not show that.
    ASSERT_TRUE(RunUntil([&] { return !walker.IsActive(); }));
    EXPECT_TRUE(target.Dead());
    EXPECT_FALSE(target.PrefabContainer()->GetNode().IsActive());
    EXPECT_TRUE(MasterManager::BattleManager().LastLevelCompleted());
}

TEST_F(UnitTest, PrefersTheTargetableThenForMeleeTheGroundedThenTheNearest) {
    Unit& melee = Player(Robot, {0, 0, -5});
    Unit& ranged = Player(Cowboy, {0, 0, -6});
    Unit& far = Enemy(Robot, {0, 0, 6});
    Unit& hidden = Enemy(Robot, {0, 0, 1});
    Unit& flyer = Enemy(BiPlane, {0, 0, 2});
    Unit& near = Enemy(Robot, {0, 0, 4});
    Start({&far, &hidden, &flyer, &near});
    // The nearest enemy becomes untargetable after the start, so both players have to pass over
    // it.
    hidden.SetTargetable(false);
    RunFor(0.1);
    // The flyer at z = 2 is nearer than the robot at 4, but a melee body prefers what stands on
    // the ground. The ranged one has no such preference and takes the flyer.
    EXPECT_EQ(melee.TargetAnimal(), &near);
    EXPECT_EQ(ranged.TargetAnimal(), &flyer);

    melee.Damage(1, far);
    EXPECT_EQ(melee.TargetAnimal(), &far) << "a walking body turns on a melee attacker";
    // A hit by the flyer, which is no melee attacker, does not turn it again.
    melee.Damage(1, flyer);
    EXPECT_EQ(melee.TargetAnimal(), &far);
}

// Only a body's turn to decide makes it change to an enemy that it already stands next to, so that shows whose it was.
TEST_F(UnitTest, ASideDecidesInTurnAndWhoeverIsDueStaysDueWhenOthersFall) {
    Unit& near = Enemy(Turtle, {0, 0, 0});
    Unit& far = Enemy(Turtle, {0, 0, 12});
    const std::array<Unit*, 4> players{&Player(Turtle, {-0.9f, 0, 0}), &Player(Turtle, {0.9f, 0, 0}),
                                       &Player(Turtle, {0, 0, -0.9f}), &Player(Turtle, {0, 0, 0.9f})};
    const auto [p, q, r, s] = players;
    Start({&near, &far});

    // Wipes the traces of the previous step: everyone aims at the far enemy again, so a body that
    // now aims at the near one must have decided in this step.
    const auto aimAway = [&] {
        for (Unit* player : players) {
            player->SetTargetAnimal(far);
            player->SetCurrentState(AnimalStates::Moving);
        }
    };
    const auto nextToDecide = [&]() -> Unit* {
        aimAway();
        // Tops up the time left over from earlier frames to just one step. With a step of 0.02 and
        // 0.005 left over, the frame lasts 0.015 and a millionth, which keeps rounding from losing
        // the step.
        Frame(Time::physicsStep - world->Time().physicsBacklog + 1e-6);  // One physics step.
        Unit* decided = nullptr;
        for (Unit* player : players) {
            // A dead body keeps whatever target it had, so it is left out.
            if (player->Dead() || player->TargetAnimal() != &near) continue;
            EXPECT_EQ(decided, nullptr) << "two decided in one step";
            decided = player;
        }
        return decided;
    };

    EXPECT_EQ(nextToDecide(), p);
    EXPECT_EQ(nextToDecide(), q);
    r->DieImmedietly();  // The one that was due: the one after it moves into its place.
    EXPECT_EQ(nextToDecide(), s);
    EXPECT_EQ(nextToDecide(), p) << "round again";
    // The order is now p, q, s with q due. When p leaves, q moves to the front, and a turn kept as
    // a plain index would point at s and skip q.
    p->DieImmedietly();  // Before the one that is due, which stays due.
    EXPECT_EQ(nextToDecide(), q);
    EXPECT_EQ(nextToDecide(), s);
    EXPECT_EQ(nextToDecide(), q);
}

TEST_F(UnitTest, AKillPaysOnceAndTheCorpseIgnoresFurtherHits) {
    Player(Robot, {0, 0, -5});
    Unit& victim = Enemy(Turtle, {0, 0, 5}, 3);
    Start();
    const auto coins = [] { return MasterManager::InventoryManager().GetRewardsThisRound(Currency::Coins); };

    // DamageFinalHit is true just for the hit that kills: not for one that is survived, and not
    // for one on a corpse.
    EXPECT_FALSE(victim.DamageFinalHit(1, nullptr));
    EXPECT_TRUE(victim.DamageFinalHit(victim.Health(), nullptr));
    EXPECT_FALSE(victim.DamageFinalHit(5, nullptr));
    victim.Die();
    EXPECT_EQ(victim.Health(), 0.0f);
    // The reward is cut to whole coins: 5 times 1.5 would pay 7. Entry 2 of the multipliers
    // belongs to rank 3, since the list counts from 0. A second payment, by the late hit or by
    // Die, would double the sum.
    EXPECT_EQ(coins(),
              TruncToInt(victim.Kind().baseCurrencyReward * Variables::GetFloat(Variables::coinRewardMultiplier, 2)));
}

TEST_F(UnitTest, ThePlayersLastBodyCannotBeHurtInTheGuidedLevels) {
    // Level 2 still protects the last body, level 3 no longer does, so the same hit is tried on
    // both sides of the border.
    for (const auto& [level, lost] : {std::pair(2, 0.0f), std::pair(3, 10.0f)}) {
        MasterManager::LevelManager().SetCurrentLevel(level);
        arena->Clear();
        Unit& last = Player(Robot, {});
        last.Damage(10, nullptr);
        EXPECT_EQ(Lost(last), lost) << level;
    }
}

TEST_F(UnitTest, OnlyCampaignEnemiesTakeTheLevelsMultipliersAndOnlyCommonOnesTheNerf) {
    MasterManager::LevelManager().SetCurrentLevel(19);
    const Level& level = *MasterManager::LevelManager().GetCurrentCampaignLevel();
    BattleManager& battle = MasterManager::BattleManager();
    battle.AddToNerf(DamageNerfType::Loss);
    // With a multiplier of 1 the comparisons below would hold even if it were never applied, so
    // the test stops here in that case.
    ASSERT_NE(level.DamageMultiplier(), 1.0f);
    ASSERT_LT(battle.CurrentNerfMultiplier(), 1.0f);

    // Added while the arena is not yet set up as a campaign battle, so neither the level nor the
    // nerf touches this enemy.
    const Unit& challenger = Enemy(Robot, {});
    EXPECT_EQ(challenger.GetModifiedAttackDamage(), challenger.GetAttack());

    arena->Clear(true);
    const Unit& own = Player(Robot, {});
    const Unit& common = Enemy(Robot, {});
    const Unit& boss = *arena->AddEnemy(Robot, {.boss = true}).GetAnimalScript();
    EXPECT_EQ(own.GetModifiedAttackDamage(), own.GetAttack());
    EXPECT_FLOAT_EQ(common.Health(), common.GetMaxHealth() * level.HealthMultiplier());
    EXPECT_FLOAT_EQ(common.GetModifiedAttackDamage(),
                    common.GetAttack() * level.DamageMultiplier() * battle.CurrentNerfMultiplier());
    // A boss starts from 100 health and 100 attack whatever its kind, and takes the level's
    // multipliers but not the nerf.
    EXPECT_FLOAT_EQ(boss.Health(), 100 * level.HealthMultiplier());
    EXPECT_FLOAT_EQ(boss.GetModifiedAttackDamage(), 100 * level.DamageMultiplier());
    EXPECT_EQ(boss.Rank(), 5);
}

TEST_F(UnitTest, KnockBacksAndStunsRunTheirCourseAndThenGiveImmunity) {
    Unit& unit = Player(Robot, {0, 0, -3});
    Unit& other = Enemy(Robot, {0, 0, 8});
    Start({&unit, &other});
    RunFor(1.5);

    // The curve gives the height: 1 at half way and still 0.5 at the end. The body must
    // nevertheless stand at exactly 0 afterwards, so landing has to set it down.
    unit.KnockBack(Axis::right, 2, 6, Curve({{0, 0}, {0.5f, 1}, {1, 0.5f}}));
    EXPECT_TRUE(RunUntil([&] { return unit.Position().y > 0.9f; }, 1));
    EXPECT_TRUE(RunUntil([&] { return !unit.IsGettingKnockedBack(); }, 1));
    EXPECT_NEAR(unit.Position().x, 2.0f, 0.15f);
    EXPECT_EQ(unit.Position().y, 0.0f);
    // This one comes straight after the first and must be refused; a second later the immunity has
    // worn off and a push works again.
    unit.KnockBack(Axis::right, 2, 6);
    EXPECT_FALSE(unit.IsGettingKnockedBack());

    RunFor(1);
    // Without a direction the body cannot move. The flight must end by itself, or the unit would
    // stay in the air state.
    unit.KnockBack({}, 2, 6);
    ASSERT_TRUE(unit.IsGettingKnockedBack());
    RunFor(0.1);
    EXPECT_FALSE(unit.IsGettingKnockedBack()) << "a flight that gets nowhere ends";

    unit.Stun(1);
    const Vec3 stunnedAt = unit.Position();
    RunFor(0.9);
    EXPECT_EQ(unit.Position(), stunnedAt);
    RunFor(0.2);
    // The first stun ended 0.1 seconds ago, so this one meets the immunity and the unit goes on
    // walking.
    unit.Stun(1);
    EXPECT_EQ(unit.CurrentState(), AnimalStates::Moving);
}

TEST_F(UnitTest, PoisonAndModifiersLastTheirTime) {
    Unit& unit = Player(Robot, {0, 0, -8});
    Unit& other = Enemy(Robot, {0, 0, 8});
    Start({&other});
    unit.Poison(2.5f);
    // The shorter poison neither cuts the longer one down nor adds to it.
    unit.Poison(0.5f);
    unit.SetBuff(Stat::Attack, 3, 2);
    // A second buff on the same stat is ignored while the first runs: 3 times the debuff of 0.5
    // gives 1.5. Had it replaced the first the result would be 5, and had both counted, 15.
    unit.SetBuff(Stat::Attack, 10, 10);
    unit.SetDebuff(Stat::Attack, 0.5f, 10);
    unit.SetDebuff(Stat::MoveSpeed, 0.5f, 10);
    EXPECT_FLOAT_EQ(unit.GetModifiedAttackDamage(), 1.5f * unit.GetAttack());

    // The buff of two seconds is over after this, while both debuffs of ten seconds still run.
    RunFor(3);
    const Vec3 before = unit.Position();
    RunFor(1);
    EXPECT_NEAR(Distance(before, unit.Position()), 0.5f * unit.GetMoveSpeed(), 0.05f);
    EXPECT_FLOAT_EQ(unit.GetModifiedAttackDamage(), 0.5f * unit.GetAttack());
    // Three ticks of 2 percent of full health each: at 500 health that is 10 a tick and 30 in all.
    EXPECT_NEAR(Lost(unit), 3 * 0.02f * unit.GetMaxHealth(), 0.01f);
}

TEST_F(UnitTest, ABossDropsInBlocksWhileItFightsAndPaysBySections) {
    Unit& fighter = Player(Turtle, {0, 0, -2}, 8);
    Unit& boss = *arena->AddEnemy(Robot, {.position = {0, 0, 1}, .boss = true}).GetAnimalScript();
    // The boss appears high above the ground and falls in. Only its design moves, and it must come
    // to rest at exactly 0.
    EXPECT_GT(boss.DesignContainer().Position().y, 5.0f);
    EXPECT_TRUE(RunUntil([&] { return boss.DesignContainer().Position().y == 0.0f; }, 2));

    Start({&fighter});
    const Ref<NavObstacle> obstacle = boss.GetNode().Get<NavObstacle>();
    EXPECT_EQ(NextWound(fighter), 100.0f);
    EXPECT_TRUE(obstacle->IsEnabled());
    // Neither the stun nor the push may interrupt a boss.
    boss.Stun(1);
    boss.KnockBack(Axis::right, 1, 1);
    EXPECT_EQ(boss.CurrentState(), AnimalStates::Attacking);

    const auto coins = [] { return MasterManager::InventoryManager().GetRewardsThisRound(Currency::Coins); };
    const int bounty = RemoteSettingsManager::GetInt("BossCoinReward");
    EXPECT_GT(bounty, 0);
    // The three hits of 5, 50 and 45 use up 100 health. The first finishes no section and pays
    // nothing, the second pays a part, and the last must bring the sum to the exact bounty with no
    // coin lost to rounding.
    boss.Damage(5, nullptr);
    EXPECT_EQ(coins(), 0);
    const float fullSize = boss.GetDesignContainerScale();
    boss.Damage(50, nullptr);
    EXPECT_GT(coins(), 0);
    EXPECT_LT(coins(), bounty);
    // The boss shrinks with the sections it has lost, and this gives it time to do so.
    RunFor(1);
    EXPECT_LT(boss.GetDesignContainerScale(), fullSize);
    boss.Damage(45, nullptr);
    EXPECT_EQ(coins(), bounty);

    // The group is used again later, so a reset has to bring back the full size and switch the
    // obstacle off.
    boss.PrefabContainer()->Reset();
    EXPECT_FALSE(obstacle->IsEnabled());
    EXPECT_EQ(boss.GetDesignContainerScale(), fullSize);
}

TEST_F(UnitTest, AReusedBodyKeepsNothingOfItsLastBattle) {
    Unit& unit = Enemy(Robot, {0, 0, 8});
    Player(Robot, {0, 0, -8});
    Start();
    RunFor(0.5);
    unit.Poison(10);
    unit.SetDebuff(Stat::MoveSpeed, 0.1f, 10);
    // Both effects have most of their ten seconds left when the arena is cleared, so only the
    // reset can end them.
    RunFor(0.5);
    EXPECT_EQ(unit.MeshContainer()->renderer->SharedMaterial()->enemy, 1.0f);

    UnitPrefabContainer& group = *unit.PrefabContainer();
    arena->Clear();
    group.GetNode().SetActive(true);
    // The same body now comes back on the player's side, which the last check reads from its
    // material.
    group.Reset(true);
    group.PlaceAnimalOffGrid({0, 0, -8}, true);
    Enemy(Turtle, {0, 0, 8});
    Start();
    RunFor(2);
    EXPECT_TRUE(ShowsTrail(unit)) << "it walks off as a body that was walking when the last battle ended";
    EXPECT_EQ(Lost(unit), 0.0f);
    // Two seconds at full speed cover about 2 times the move speed, and 1.7 allows for the start.
    // Under the old debuff it would manage only 0.2.
    EXPECT_GT(unit.Position().z, -8.0f + 1.7f * unit.GetMoveSpeed());
    EXPECT_EQ(unit.MeshContainer()->renderer->SharedMaterial()->enemy, 0.0f);
}

}  // namespace
