/*
 * Sets one or a few units against robot dummies and checks the special move of each kind by
 * wounds, stuns, positions and sounds. A test places its units, starts the battle with those to be
 * held still, and runs time until something happens or should have happened. Chances are settled
 * by FixRolls: 0 makes them come up, 1 makes them fail, and the value holds for the steps that
 * follow. Several tests put dummies just inside and just outside a reach, so small changes to
 * their places matter.
 */
#include "army/groups/unit_mesh_container.h"
#include "battle/units/animation_event_relay.h"
#include "battle/units/kinds/unit_egyptian_assassin.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/strings.h"
#include "support/arena_test.h"
#include "support/data_overlay.h"

namespace {

using enum Animals;

// The dummies are enemy robots, held still. Of rank 2 they last a while and have no special yet.
class MeleeKinds : public ArenaTest {
protected:
    Unit& Dummy(Vec3 position) { return Enemy(Robot, position, 2); }
};

TEST_F(MeleeKinds, ACavemanChargesUnharmedAndKnocksItsTargetBack) {
    Unit& caveman = Player(Caveman, {0, 0, -4});
    Unit& target = Dummy({0, 0, 2});
    Start({&target});
    RunFor(0.5);
    // The wind-up must shrug off a blow of 10 while the caveman has moved less than half a unit
    // from z -4.
    caveman.Damage(10, nullptr);
    EXPECT_EQ(Lost(caveman), 0.0f);
    EXPECT_LT(caveman.Position().z, -3.5f) << "it winds up on the spot";

    // The gap is 6 units and the limit 2 seconds, so only a charge gets there in time.
    EXPECT_FLOAT_EQ(NextWound(target, 2), caveman.GetAttack()) << "walking there would take three seconds";
    EXPECT_TRUE(target.IsGettingKnockedBack());
    EXPECT_FALSE(caveman.IsUsingSpecial());
    EXPECT_EQ(Heard("Perk_CavemanLoop"), 1);
}

TEST_F(MeleeKinds, AnEnemyHasItsSpecialOnlyFromItsRankAndABossNever) {
    // The enemies need an opponent, and this one stands 13 units off, so that a special seen after
    // 0.4 seconds doesn't come from blows traded.
    Player(Turtle, {0, 0, -8});
    const Unit& young = Enemy(RhinoBeetle, {-3, 0, 5}, 2);
    const Unit& old = Enemy(RhinoBeetle, {3, 0, 5}, 3);
    const Unit& boss = *arena->AddEnemy(RhinoBeetle, {.position = {0, 0, 5}, .boss = true}).GetAnimalScript();
    Start();
    RunFor(0.4);
    EXPECT_FALSE(young.IsUsingSpecial());
    EXPECT_TRUE(old.IsUsingSpecial());
    EXPECT_FALSE(boss.IsUsingSpecial());
}

TEST_F(MeleeKinds, AssassinsBurrowAndComeUpApartBehindTheEnemy) {
    Unit& first = Player(EgyptianAssassin, {-1, 0, -4});
    Unit& second = Player(EgyptianAssassin, {1, 0, -4});
    Unit& left = Dummy({-2, 0, 3});
    Unit& right = Dummy({2, 0, 3});
    Start({&left, &right});
    RunFor(1);
    EXPECT_FALSE(first.Targetable());
    EXPECT_LT(first.MeshContainer()->GetNode().Position().y, -1.5f);
    const auto exit = [](Unit& unit) { return dynamic_cast<Unit_EgyptianAssassin&>(unit).TargetPos(); };
    // Two radii is the least gap at which the bodies don't overlap when both come up.
    EXPECT_GE(Distance(exit(first), exit(second)), 2 * first.AnimalRadius());

    ASSERT_TRUE(RunUntil([&] { return first.Targetable(); }, 3));
    // The enemies stand at z 3 and the assassins came from -4, so beyond 3.5 is behind them.
    EXPECT_GT(first.Position().z, 3.5f);
    EXPECT_EQ(first.MeshContainer()->GetNode().Position().y, 0.0f);
}

TEST_F(MeleeKinds, AnAssassinKilledUndergroundLeavesNoTraceAndOneStoodDownNeverDigs) {
    Unit& killed = Player(EgyptianAssassin, {-1, 0, -4});
    Unit& stoodDown = Player(EgyptianAssassin, {1, 0, -4});
    Unit& dummy = Dummy({0, 0, 3});
    Start({&dummy});
    stoodDown.Deactivate();
    RunFor(1);
    EXPECT_FALSE(stoodDown.IsUsingSpecial());
    killed.DieImmedietly();
    EXPECT_EQ(killed.MeshContainer()->GetNode().LocalPosition(), Vec3{});

    stoodDown.Activate();
    RunFor(1);
    // There is one enemy to come up behind, so both want the same exit. The second gets it only if
    // the dead one's claim was given up.
    EXPECT_EQ(dynamic_cast<Unit_EgyptianAssassin&>(stoodDown).TargetPos(),
              dynamic_cast<Unit_EgyptianAssassin&>(killed).TargetPos());
}

TEST_F(MeleeKinds, ASabreToothDodgesBlowsToEachSideInTurnButNotShots) {
    Unit& tiger = Player(SabreToothTiger, {0, 0, -4});
    Unit& dummy = Dummy({0, 0, 8});
    Start({&tiger, &dummy});
    FixRolls(0);
    // The first leap goes toward negative x and the second toward positive; times side, both count
    // as positive. before is taken anew each time, so that the two don't cancel out.
    for (const float side : {-1.0f, 1.0f}) {
        const float before = tiger.Position().x;
        tiger.Damage(10, nullptr);
        ASSERT_TRUE(RunUntil([&] { return !tiger.IsUsingSpecial(); }, 1));
        EXPECT_GT((tiger.Position().x - before) * side, 0.8f);
    }
    EXPECT_EQ(Lost(tiger), 0.0f);
    tiger.DamageFinalHit(10, nullptr, UnitTypes::Ranged);
    EXPECT_EQ(Lost(tiger), 10.0f);

    // A roll of 1 lets the deadly blow land. Back at 0 a living tiger would leap, so only death
    // can hold it.
    FixRolls(1);
    tiger.Damage(1e6f, nullptr);
    FixRolls(0);
    tiger.Damage(10, nullptr);
    EXPECT_FALSE(tiger.IsUsingSpecial()) << "the dead do not leap";
}

TEST_F(MeleeKinds, ALeapThatGetsNowhereStillEnds) {
    const DataOverlay data;
    // The curve is flattened before the hare is made. If the text to replace were not found, the
    // file would stay as it was, so the assertion below makes sure that the leap really goes
    // nowhere.
    data.Write("units/ArcticHare.json",
               ReplaceAll(Assets::ReadText("units/ArcticHare.json"), "[[0, 1.6], [1, 0.5]]", "[[0, 0], [1, 0]]"));
    Unit& hare = Player(ArcticHare, {0, 0, -4});
    ASSERT_EQ(hare.Kind().special["retreatCurve"].As<Curve>().Evaluate(0), 0.0f);
    Unit& dummy = Dummy({0, 0, 8});
    Start({&hare, &dummy});
    FixRolls(0);
    hare.Damage(10, nullptr);
    EXPECT_TRUE(RunUntil([&] { return !hare.IsUsingSpecial(); }, 1)) << "it would be out of reach for good";
    FixRolls(1);
    hare.Damage(10, nullptr);
    EXPECT_EQ(Lost(hare), 10.0f);
}

TEST_F(MeleeKinds, TheElusiveShakeOffTheirAttackersUnlessAloneOrDead) {
    for (const Animals kind : {Alien, ResistanceFighters}) {
        arena->Clear();
        Unit& elusive = Player(kind, {0, 0, -2});
        Unit& decoy = Player(Turtle, {0, 0, -8});
        Unit& attacker = Dummy({0, 0, 8});
        Start({&elusive, &decoy, &attacker});
        FixRolls(0);
        RunFor(0.1);
        // The attacker is 10 units from the elusive unit and 16 from the decoy, so it starts on
        // the first. Without that, finding it on the decoy later would prove nothing.
        ASSERT_EQ(attacker.TargetAnimal(), &elusive);
        elusive.Damage(1, nullptr);
        ASSERT_TRUE(RunUntil([&] { return !elusive.IsUsingSpecial(); }, 2));
        EXPECT_EQ(attacker.TargetAnimal(), &decoy) << EnumName(kind);
        EXPECT_TRUE(elusive.Targetable());

        // With the decoy out there is nobody to pass the attacker to, so no special may start,
        // though the roll still says yes.
        MasterManager::BattleManager().RemoveFromCurrentAnimals(decoy);
        elusive.Damage(1, nullptr);
        EXPECT_FALSE(elusive.IsUsingSpecial());

        // Company is back, so that being dead is the only reason left not to vanish.
        MasterManager::BattleManager().AddToCurrentAnimals(decoy);
        Player(Turtle, {2, 0, -8});
        elusive.Damage(1e6f, nullptr);
        EXPECT_FALSE(elusive.IsUsingSpecial());
    }
}

TEST_F(MeleeKinds, AFallingMammothStunsThoseNearItOnce) {
    Unit& mammoth = Player(WoollyMammoth, {});
    Unit& spare = Player(Turtle, {0, 0, -8});
    // The reach ends between 2.7 and 2.9, so the two dummies pin it to within 0.2.
    Unit& near = Dummy({0, 0, 2.7f});
    Unit& far = Dummy({2.9f, 0, 0});
    Start({&mammoth, &spare, &near, &far});
    RunFor(1.5);
    mammoth.Damage(1e6f, nullptr);
    mammoth.Damage(1e6f, nullptr);
    mammoth.Die();
    EXPECT_TRUE(near.IsStunned());
    EXPECT_FALSE(far.IsStunned());
    EXPECT_EQ(Heard(mammoth.Kind().sounds.perkAudio), 1);
}

TEST_F(MeleeKinds, AChompBitesAndHeals) {
    for (const Animals kind : {Trex, SpartanArmy}) {
        arena->Clear();
        Unit& biter = Player(kind, {});
        Unit& target = Dummy({0, 0, 1.5f});
        Start({&target});
        FixRolls(0);
        // This leaves 1 health, so the expected total is 1 plus the share healed, taken from full
        // health or from attack as the data says.
        biter.Damage(biter.Health() - 1, nullptr);
        EXPECT_NEAR(NextWound(target), biter.GetAttack(), 0.01f);
        const Data& special = biter.Kind().special;
        const float base = special["basedOnHealth"].As<bool>() ? biter.GetMaxHealth() : biter.GetAttack();
        EXPECT_NEAR(biter.Health(), 1 + base * special["percentHealed"].As<float>(), 0.01f);
    }
    EXPECT_EQ(Heard("SFX_TRex"), 1);
}

TEST_F(MeleeKinds, AT_RexPutAwaySilencesOnlyItsOwnRoar) {
    Unit& first = Player(Trex, {-2, 0, 0});
    Unit& second = Player(Trex, {2, 0, 0});
    Start({&first, &second});
    const auto roar = [](Unit& rex) {
        rex.MeshContainer()->animationEventRelay->RelayEvent(AnimationEventRelay::soundCueEvent);
    };
    roar(first);
    // Both roars have the same name, so stopping by name alone would cut off the second one too.
    RunFor(0.1);
    roar(second);
    ASSERT_TRUE(Audio::IsPlaying("SFX_TRex"));
    first.GetNode().SetActive(false);
    EXPECT_TRUE(Audio::IsPlaying("SFX_TRex")) << "the second one's roar goes on";
    second.GetNode().SetActive(false);
    EXPECT_FALSE(Audio::IsPlaying("SFX_TRex"));
}

// A drop-in or a leap moves the model inside its body; put away, it stands back in place.
TEST_F(MeleeKinds, PutAwayModelsStandBackInPlace) {
    for (const Animals kind : {SabreToothTiger, RomanEmperor}) {
        SCOPED_TRACE(EnumName(kind));
        arena->Clear();
        Unit& unit = Player(kind, {});
        Dummy({0, 0, 8});
        Start();
        unit.DesignContainer().SetLocalPosition({0.5f, 1, 0});
        Animator& animator = *unit.MeshContainer()->animalAnimator;
        animator.SetBool("Charging", true);
        unit.GetNode().SetActive(false);
        EXPECT_EQ(unit.DesignContainer().LocalPosition(), Vec3());
        if (kind == SabreToothTiger) {
            EXPECT_FALSE(animator.GetBool("Charging"));
        }
    }
}

TEST_F(MeleeKinds, AThrashStrikesEveryoneAround) {
    Unit& komodo = Player(Komodo, {});
    Unit& ahead = Dummy({0, 0, 1});
    Unit& behind = Dummy({0, 0, -1.2f});
    Unit& beyond = Dummy({1.5f, 0, 0});
    Start({&ahead, &behind, &beyond});
    FixRolls(0);
    EXPECT_NEAR(NextWound(behind), komodo.GetAttack(), 0.01f);
    EXPECT_EQ(Lost(ahead), Lost(behind));
    EXPECT_EQ(Lost(beyond), 0.0f);
}

TEST_F(MeleeKinds, AStunStrikeStunsOnlyWhenTheRollSaysSo) {
    for (const Animals kind : {AntiRiotSquad, PersianSpearmen}) {
        SCOPED_TRACE(EnumName(kind));
        arena->Clear();
        Player(kind, {});
        Unit& target = Dummy({0, 0, 0.9f});
        Start({&target});
        // The roll of 1 comes first, as a stun left over from 0 could still show on the target.
        for (const double roll : {1, 0}) {
            FixRolls(roll);
            EXPECT_GT(NextWound(target), 0.0f);
            EXPECT_EQ(target.IsStunned(), roll == 0);
        }
    }
}

TEST_F(MeleeKinds, ASamuraisFirstAttackKnocksBackAndThenStuns) {
    Unit& samurai = Player(Samurai, {0, 0, -2});
    Unit& target = Dummy({0, 0, 1});
    Start({&target});
    NextWound(target);
    EXPECT_TRUE(target.IsGettingKnockedBack());
    RunFor(0.4);
    EXPECT_TRUE(target.IsStunned());
    EXPECT_GT(target.Position().z, 1.2f);
    // Two more blows without another perk sound show that the opening move is spent.
    NextWound(target);
    NextWound(target);
    EXPECT_EQ(Heard(samurai.Kind().sounds.perkAudio), 1);
}

TEST_F(MeleeKinds, ATemplarStrikesTwiceInOneAttack) {
    Unit& templar = Player(KnightsTemplar, {});
    Unit& target = Dummy({0, 0, 0.9f});
    Start({&target});
    NextWound(target);
    // NextWound ends at the first strike; these 0.7 seconds must take in the second one and no
    // further attack.
    RunFor(0.7);
    EXPECT_NEAR(Lost(target), 2 * templar.GetAttack(), 0.01f);
}

TEST_F(MeleeKinds, ARobotDoublesItsBlowFromBehind) {
    Unit& robot = Player(Robot, {});
    Unit& target = Dummy({0, 0, 1});
    Start({&target});
    EXPECT_NEAR(NextWound(target), robot.GetAttack(), 0.01f);
    // Turned this way, the target has its back to the robot at the origin.
    target.GetNode().SetRotation({});
    EXPECT_NEAR(NextWound(target), 2 * robot.GetAttack(), 0.01f);
}

TEST_F(MeleeKinds, ALanceKnightAlsoKicksBehindButNeverIntoTheNextBattle) {
    Unit& knight = Player(LanceKnight, {});
    Unit& ahead = Dummy({0, 0, 1});
    Unit& behind = Dummy({0, 0, -1.7f});
    Start({&ahead, &behind});
    EXPECT_NEAR(NextWound(ahead), knight.GetAttack(), 0.01f);
    EXPECT_EQ(Lost(behind), Lost(ahead));

    // The next kick is chosen, and the battle breaks off before it lands.
    RunFor(knight.GetModifiedAttackSpeed() - 0.2);
    MasterManager::BattleManager().RemoveFromCurrentAnimals(behind, false);
    // Putting the knight away and back must drop the chosen kick, or it would land on behind,
    // which has left the battle but still stands there.
    knight.GetNode().SetActive(false);
    knight.GetNode().SetActive(true);
    knight.Activate();
    EXPECT_GT(NextWound(ahead), 0.0f);
    EXPECT_NEAR(Lost(behind), knight.GetAttack(), 0.01f);
}

TEST_F(MeleeKinds, AWarCryBuffsFriendsNearbyButNotTheCrier) {
    Unit& king = Player(KingLeonidas, {});
    Unit& near = Player(Robot, {2, 0, 0});
    Unit& far = Player(Robot, {-3, 0, 0});
    Unit& dummy = Dummy({0, 0, 2});
    Start({&king, &near, &far, &dummy});
    EXPECT_TRUE(RunUntil([&] { return near.GetModifiedAttackDamage() > near.GetAttack(); }, 5));
    // The cry reaches 2 units but not 3, and exact equality shows that the others got none of it.
    for (const Unit* other : {&king, &far, &dummy}) EXPECT_EQ(other->GetModifiedAttackDamage(), other->GetAttack());
}

TEST_F(MeleeKinds, AZombiesGroanStunsEnemiesNearby) {
    Unit& zombie = Player(Zombie, {});
    Unit& near = Dummy({0, 0, 1});
    Unit& far = Dummy({1.5f, 0, 0});
    Start({&zombie, &near, &far});
    EXPECT_TRUE(RunUntil([&] { return near.IsStunned(); }, 7));
    EXPECT_FALSE(far.IsStunned());
}

TEST_F(MeleeKinds, AVikingStompsAfterQuickBlowsButNotSlowOnes) {
    Unit& viking = Player(VikingRaiders, {});
    Unit& near = Dummy({0, 0, 1});
    Start({&viking, &near});
    // The slow round comes first: blows 4 seconds apart must not add up. In the quick round the
    // blows come 0.1 apart, and the wait after the last is 4 seconds to give the stomp time.
    for (const double pause : {4.0, 0.1}) {
        bool thrown = false;
        for (int blow = 0; blow < 3; ++blow) {
            viking.Damage(1, nullptr);
            thrown |= RunUntil([&] { return near.IsGettingKnockedBack(); }, blow < 2 ? pause : 4.0);
        }
        EXPECT_EQ(thrown, pause < 1);
    }
    RunFor(0.1);
    EXPECT_GT(near.Position().z, 1.1f);
}

}  // namespace
