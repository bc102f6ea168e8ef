/*
 * Plays short arena battles to pin down how ranged and flying kinds pick targets, deal damage and
 * use their specials. A test places bodies, passes those to be held still to Start, steps the
 * world with RunFor, RunUntil or NextWound, and then reads Lost, the health a body is down by.
 * Expected damage comes from the attacker's own GetAttack or its special data, so the checks
 * follow the unit data when that changes. Positions matter: they decide who is nearest, who is in
 * reach and who stands outside a blast. Loops over several kinds clear the arena at the start of
 * each round.
 */
#include "army/groups/unit_mesh_container.h"
#include "battle/projectiles/projectile.h"
#include "battle/projectiles/projectile_pool.h"
#include "battle/units/animation_event_relay.h"
#include "support/arena_test.h"

namespace {

using enum Animals;

// The dummies are enemy robots, held still. Of rank 2 they last a while and have no special yet.
class RangedKinds : public ArenaTest {
protected:
    Unit& Dummy(Vec3 position) { return Enemy(Robot, position, 2); }
    static int ShotsInFlight() { return Count(ProjectilePool::Instance()->GetNode().FindAllBelow<Projectile>()); }
    // Where the target markers stand that are shown.
    std::vector<Vec3> Markers() {
        std::vector<Vec3> shown;
        // The search is by component, so a node with three components turns up three times;
        // Includes keeps its position from being listed again. Two markers on the same spot
        // therefore also count as one.
        for (const auto& component : Root().FindAllBelow<Component>()) {
            const Node& node = component->GetNode();
            if (node.name == "HelicopterTarget" && !Includes(shown, node.Position())) shown.push_back(node.Position());
        }
        return shown;
    }
};

TEST_F(RangedKinds, ABayonetChargeBowlsOverAndHurtsEachEnemyOnceForTheGroup) {
    for (const Animals kind : {Musketeer, Platoon}) {
        SCOPED_TRACE(EnumName(kind));
        arena->Clear();
        const UnitPrefabContainer& group = arena->AddPlayer(kind, {{0, 0, -2}});
        Unit& target = Enemy(Cowboy, {0, 0, 1}, 2);
        Start({&target});
        EXPECT_TRUE(RunUntil([&] { return target.IsGettingKnockedBack(); }, 2));
        // The knock-back starts before the damage lands, so at this moment the target is still
        // unhurt.
        EXPECT_EQ(Lost(target), 0.0f);
        ASSERT_TRUE(RunUntil([&] { return !group.GetAnimalScript()->IsUsingSpecial(); }, 2));
        // One attack value in total, however many bodies the group has. If each body struck for
        // itself, the loss would be a multiple of it.
        EXPECT_NEAR(Lost(target), group.GetAnimalScript()->GetAttack(), 0.01f);
        EXPECT_GT(NextWound(target), 0.0f) << "it shoots afterwards";
    }
}

TEST_F(RangedKinds, AHunterGoesForTheWeakestAndChangesItsMind) {
    for (const Animals kind : {BlackHawk, ArmoredCar}) {
        SCOPED_TRACE(EnumName(kind));
        arena->Clear();
        Unit& hunter = Player(kind, {0, 0, -2});
        Unit& near = Dummy({0, 0, 1});
        Unit& far = Dummy({1.5f, 0, 1.5f});  // Both in reach: one in reach is never dropped for one out of it.
        // Both dummies have the same rank, so ten points make the far one the weaker. It stands
        // about 3.8 from the hunter and the near one 3, so a choice by distance would fail here.
        far.Damage(10, nullptr);
        Start({&near, &far});
        RunFor(0.1);
        EXPECT_EQ(hunter.TargetAnimal(), &far);

        // Now the near one is far weaker than the other, and the hunter has to drop a living
        // target that is still in reach.
        near.Damage(200, nullptr);
        EXPECT_TRUE(RunUntil([&] { return hunter.TargetAnimal() == &near; }, 1));
        // One more frame lets the marker catch up with the new choice. The list must then hold one
        // position, so a marker left on the old target fails too.
        Frame();
        EXPECT_EQ(Markers(), std::vector{near.Position()});
    }
}

TEST_F(RangedKinds, AHunterBelowItsRankTakesTheNearestAndMarksNobody) {
    Player(Turtle, {0, 0, -3});
    Unit& hunter = Enemy(BlackHawk, {0, 0, 2}, 1);
    Unit& near = Player(Robot, {0, 0, 0}, 2);
    Unit& weak = Player(Robot, {2, 0, -2}, 2);
    // With 1 health left this is clearly the weakest, yet it stands about 4.5 from the hunter and
    // the other robot only 2. A hunter that used its special would go for it.
    weak.Damage(weak.Health() - 1, nullptr);
    Start({&near, &weak});
    RunFor(3);
    EXPECT_EQ(hunter.TargetAnimal(), &near);
    EXPECT_GT(Lost(near), 0.0f);
    EXPECT_TRUE(Markers().empty());
}

TEST_F(RangedKinds, ABoltExplodesAndStuns) {
    Unit& ballista = Player(Ballistas, {0, 0, -2});
    Unit& target = Dummy({0, 0, 2});
    Unit& beside = Dummy({0.82f, 0, 2.01f});
    Unit& clear = Dummy({-2, 0, 2});
    Start({&target, &beside, &clear});
    FixRolls(0);
    // Measured on the dummy beside the line of flight, so the damage has to come from the
    // explosion. It is a full attack, not a share of one.
    EXPECT_NEAR(NextWound(beside), ballista.GetAttack(), 0.01f);
    EXPECT_TRUE(target.IsStunned() && beside.IsStunned());
    EXPECT_EQ(Lost(clear), 0.0f);
}

TEST_F(RangedKinds, ATanksVolleyFansOut) {
    Unit& tank = Player(Tank, {0, 0, -2});
    // The side dummies stand about 13 degrees off the line from the tank to the middle one, so
    // shots that all flew straight ahead would miss them.
    Unit& middle = Dummy({0, 0, 2.6f});
    Unit& left = Dummy({-1.1f, 0, 2.7f});
    Unit& right = Dummy({1.1f, 0, 2.7f});
    Start({&middle, &left, &right});
    FixRolls(0);
    NextWound(middle);
    // Leaves the outer shots time to land after the middle one has hit. Each dummy must take
    // exactly one of them.
    RunFor(0.3);
    for (const Unit* hit : {&middle, &left, &right}) EXPECT_NEAR(Lost(*hit), tank.GetAttack(), 0.01f);
}

TEST_F(RangedKinds, AnArcherShootsTwiceUnlessItFallsInBetween) {
    Unit& archer = Player(SpartanArchers, {0, 0, -2});
    // Stands far back so that the player's side still has a body, and the battle goes on, once the
    // archer is dead.
    Unit& spare = Player(Turtle, {0, 0, -8});
    Unit& target = Dummy({0, 0, 1});
    Start({&spare, &target});
    NextWound(target);
    RunFor(0.8);
    EXPECT_NEAR(Lost(target), 2 * archer.GetAttack(), 0.01f);

    // The first shot of the next pair is in the air when the archer dies. It still lands, which
    // makes three hits, but the second of the pair is never fired; four hits would mean that a
    // dead archer shot.
    ASSERT_TRUE(RunUntil([] { return ShotsInFlight() > 0; }, 3));
    archer.Die();
    RunFor(2);
    EXPECT_NEAR(Lost(target), 3 * archer.GetAttack(), 0.01f);
}

TEST_F(RangedKinds, ABiplaneHealsOnAKillAndFiresNothingWithoutATarget) {
    Unit& plane = Player(BiPlane, {0, 0, -2});
    Unit& victim = Dummy({0, 0, 1});
    // Keeps the enemy side alive when the victim dies, so that the battle does not end with the
    // kill.
    Unit& spare = Dummy({0, 0, 8});
    Start({&victim, &spare});
    plane.Damage(100, nullptr);
    NextWound(victim);
    // A hit that does not kill heals nothing: the plane still lacks the 100 points taken from it
    // above.
    EXPECT_NEAR(Lost(plane), 100.0f, 0.01f);
    victim.Damage(victim.Health() - 1, nullptr);
    NextWound(victim);
    // percentHealed is used as a fraction of the full health: 0.1 of 500 would give back 50 and
    // leave a loss of 50.
    EXPECT_NEAR(Lost(plane), 100 - plane.GetMaxHealth() * plane.Kind().special["percentHealed"].As<float>(), 0.01f);

    // Raises the attack event by hand, as a clip does in mid-swing, after the target is gone. The
    // plane must let it pass without a shot.
    plane.SetTargetAnimal(nullptr);
    plane.MeshContainer()->animationEventRelay->RelayEvent(AnimationEventRelay::attackEvent);
    EXPECT_EQ(ShotsInFlight(), 0);
}

TEST_F(RangedKinds, AnEmperorPicksTheNearestAndShoutsOnlyAtFlyers) {
    for (const Animals kind : {Robot, BiPlane}) {
        arena->Clear();
        Unit& emperor = Player(RomanEmperor, {0, 0, -2}, 2);
        Unit& far = Dummy({3, 0, 4});
        Unit& near = Enemy(kind, {0, 0, 1});
        Start({&far, &near});
        NextWound(near);
        RunFor(0.5);
        EXPECT_NEAR(Lost(near), emperor.GetAttack(), 0.01f);
        // The robot's round comes first and expects silence, so the one shout in the second round
        // can only be due to the flyer.
        EXPECT_EQ(Heard(emperor.Kind().sounds.perkAudio), kind == BiPlane ? 1 : 0);
    }
}

TEST_F(RangedKinds, TrickShotsHurtMoreOrWeakenAndFireNothing) {
    // The two pairs stand 6 apart, each shooter 2 from its own dummy, so neither takes the other's
    // target.
    Unit& cowboy = Player(Cowboy, {-3, 0, -2});
    Player(Cobra, {3, 0, -2});
    Unit& bled = Dummy({-3, 0, 0});
    Unit& weakened = Dummy({3, 0, 0});
    Start({&bled, &weakened});
    FixRolls(0);
    EXPECT_NEAR(NextWound(bled), cowboy.GetAttack() * cowboy.Kind().special["bleedDamageMultiplier"].As<float>(),
                0.01f);
    // Both specials work without a projectile, so none may appear during two whole seconds.
    EXPECT_FALSE(RunUntil([] { return ShotsInFlight() > 0; }, 2));
    EXPECT_LT(weakened.GetModifiedAttackDamage(), weakened.GetAttack());
    EXPECT_EQ(Lost(weakened), 0.0f);
}

TEST_F(RangedKinds, AFallenSlingerLeavesOneCloudThatStandsStillWhilePaused) {
    Unit& slinger = Player(CavemanArcher, {});
    Unit& comrade = Player(Robot, {-1, 0, 0});
    Unit& inside = Dummy({0, 0, 1});
    Unit& outside = Dummy({2, 0, 0});
    Unit& dodger = Enemy(SabreToothTiger, {0, 0, -1}, 3);
    Start({&slinger, &comrade, &inside, &outside, &dodger});
    FixRolls(0);
    // Dies three times over: two deadly hits and a direct call. Each further death must be
    // ignored, or there would be several clouds.
    slinger.Damage(1e6f, nullptr);
    slinger.Damage(1e6f, nullptr);
    slinger.Die();

    // With time stopped the cloud must not hit at all, not even for zero damage, because a hit of
    // zero would still set off the tiger's dodge.
    Time::SetScale(0);
    RunFor(1);
    EXPECT_FALSE(dodger.IsUsingSpecial()) << "it dodged a hit of no damage";
    dodger.Die();
    Time::SetScale(1);
    RunFor(8);
    const Data& cloud = slinger.Kind().special;
    // The whole damage of one cloud over its life: at 10 a second for 5 seconds that is 50, where
    // a second cloud would make it 100.
    EXPECT_NEAR(Lost(inside), cloud["toxicCloudDPS"].As<float>() * cloud["toxicCloudLifespan"].As<float>(), 0.2f);
    // The comrade stands as near to the cloud as the dummy that is hurt, so it is spared for its
    // side and not for its distance.
    EXPECT_EQ(Lost(outside) + Lost(comrade), 0.0f);
}

TEST_F(RangedKinds, AFallenMarineBlastsOnceUnlessHeWasTheLast) {
    Unit& first = Player(USMarine, {-0.5f, 0, 0});
    Unit& last = Player(USMarine, {0.5f, 0, 0});
    Unit& near = Dummy({0, 0, 1});
    Unit& far = Dummy({0, 0, 3});
    Start({&first, &last, &near, &far});
    first.Die();
    first.Die();
    // Both marines stand about 1.1 from the near dummy. Had the last one blasted too, or the first
    // one twice, the loss below would be at least two attacks.
    last.Die();
    EXPECT_NEAR(Lost(near), first.GetAttack(), 0.01f);
    EXPECT_EQ(Lost(far), 0.0f);
}

TEST_F(RangedKinds, AJetTauntsOneEnemyAtATime) {
    Unit& jet = Player(SpaceJet, {0, 0, -2});
    Unit& front = Player(Turtle, {});
    Unit& first = Dummy({-1, 0, 1});
    Unit& second = Dummy({1, 0, 1});
    Start({&jet, &front, &first, &second});
    // The front turtle is nearer to both dummies than the jet is, so before the taunt they aim at
    // it.
    RunFor(2);
    EXPECT_EQ(first.TargetAnimal(), &front);
    RunFor(1);
    EXPECT_EQ(first.TargetAnimal(), &jet);
    // Had the taunt worked on an area, this dummy, which stands as far from the jet as the other,
    // would have turned as well.
    EXPECT_EQ(second.TargetAnimal(), &front);
}

}  // namespace
