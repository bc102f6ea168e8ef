/*
 * Holds the shipped unit, projectile and effect data to the rules that battles depend on. The
 * first two tests compare records, kinds and effect pools with one another; the third plays the
 * attack and perk clips of every kind and counts the events they raise; the last runs whole
 * battles and expects no faults. The loops cover whole enums, so a kind, projectile or effect that
 * is added there is tested without further work.
 */
#include "army/catalogue/animals_container.h"
#include "army/groups/unit_mesh_container.h"
#include "battle/effects/fx_master.h"
#include "battle/projectiles/projectile_kind.h"
#include "battle/units/animation_event_relay.h"
#include "engine/animation/animator.h"
#include "playtest/battle_soak.h"
#include "support/arena_test.h"

namespace {

using ShippedUnits = ArenaTest;

TEST_F(ShippedUnits, AgreeWithTheCatalogueAndGrowWithEveryRank) {
    for (const UnitData& record : MasterManager::AnimalsContainer().AllAnimals()) {
        const UnitKind& kind = UnitKind::Of(record.id);
        SCOPED_TRACE(EnumName(kind.animal));
        EXPECT_EQ(kind.shot.has_value(), record.animalType != UnitTypes::Meelee);
        EXPECT_EQ(kind.altitude > 0.0f, record.animalType == UnitTypes::Flying);
        EXPECT_TRUE(!record.canBeBoss || kind.BodyCount() == 1);
        // The body's diameter may exceed the shorter side of its footprint by a tenth at most: a
        // footprint of 2 by 1 allows a radius of up to 0.55.
        EXPECT_LE(2 * kind.radius, 1.1f * static_cast<float>(std::min(kind.footprint.x, kind.footprint.y)));
        // A kind without this entry reads as 0. At 1 a unit would retreat every time.
        EXPECT_LT(kind.special.Get("chanceToRetreat", 0.0f), 1.0f);
        for (int rank = 1; rank < 10; ++rank) {
            // Health times attack must more than triple with each rank: from 100 and 10, a product
            // of 1000, a step to 180 and 18 passes with 3240. Here ranks count from 0.
            EXPECT_GT(kind.GetMaxHealth(rank) * kind.GetAttack(rank),
                      3 * kind.GetMaxHealth(rank - 1) * kind.GetAttack(rank - 1));
        }
    }
    for (const ProjectileType type : EnumValues<ProjectileType>())
        EXPECT_TRUE(ProjectileKind::Find(type)) << EnumName(type);
}

TEST_F(ShippedUnits, EveryEffectHasAPoolAndThoseThatAreSwitchedOffAreHeld) {
    for (const FXTypes type : EnumValues<FXTypes>()) {
        EXPECT_EQ(static_cast<bool>(FXMaster::EmitFX(type, {})), type != FXTypes::None) << EnumName(type);
    }
    using enum AnimalPFX;
    for (const Animals animal : EnumValues<Animals>()) {
        for (const AnimalPFX slot : {Walk, Stunned, Charm, Poison, Bork, Slow, Attack, Death, Place, Taunt}) {
            const bool switchedOff = !Includes(std::array{Attack, Death, Place, Taunt}, slot);
            const FXTypes effect = UnitKind::Of(animal).effects.at(ToInt(slot)).pfx;
            // Compares both ways: effects in the six slots outside the list need an Expand pool,
            // those in the four listed must not have one. One effect used in slots of both sorts
            // would fail.
            EXPECT_EQ(FXMaster::GetPoolBehaviourType(effect) == PoolBehaviourType::Expand, switchedOff)
                << EnumName(effect);
        }
    }
}

TEST_F(ShippedUnits, EveryKindsClipsRaiseTheirEventsInTime) {
    for (const Animals animal : EnumValues<Animals>()) {
        SCOPED_TRACE(EnumName(animal));
        arena->Clear();
        const Unit& body = Player(animal, {}, 10);
        Animator& animator = *body.MeshContainer()->animalAnimator;
        std::vector<int> events;
        // The listener writes to a local vector, so it has to be unsubscribed before the round
        // ends.
        const ListenerId listener =
            body.MeshContainer()->animationEventRelay->onTriggered.Subscribe([&](int n) { events.push_back(n); });

        animator.SetTrigger("Attack");
        // Stops just short of the attack period. The clip must be back in Idle by then, having
        // raised its attack event once, or the next attack would run into it.
        RunFor(body.GetAttackSpeed() - 0.1);
        EXPECT_EQ(animator.CurrentState(1), "Idle");
        EXPECT_EQ(std::ranges::count(events, 0), 1);

        // An attack that is asked for meanwhile must wait.
        events.clear();
        animator.SetTrigger("Perk");
        Frame();
        animator.SetTrigger("Attack");
        EXPECT_TRUE(RunUntil([&] { return animator.CurrentState(1) != "Perk"; }, 2));
        // This class strikes twice in its perk clip and so raises event 0 two times; the others
        // raise event 1 once.
        const bool twoBlows = body.Kind().className == "KnightsTemplar";
        EXPECT_EQ(std::ranges::count(events, twoBlows ? 0 : 1), twoBlows ? 2 : 1);
        body.MeshContainer()->animationEventRelay->onTriggered.Unsubscribe(listener);
    }
}

TEST_F(ShippedUnits, ASampleOfBattlesAllEndSoundly) {
    BattleSoak soak([this] { Frame(); });
    for (int id = 0; id < EnumCount<Animals>(); ++id) {
        // Gives each kind a varied opponent without listing pairs: kind 0 meets 3, kind 1 meets
        // 10, and so on, wrapping at the number of kinds.
        soak.FightPairing(static_cast<Animals>(id), static_cast<Animals>((id * 7 + 3) % EnumCount<Animals>()));
    }
    for (int seed = 1; seed <= 8; ++seed) soak.FightMixed(seed);
    // Looked at once, after all battles, so that one bad battle does not hide the faults of the
    // later ones.
    EXPECT_THAT(soak.Faults(), testing::IsEmpty());
}

}  // namespace
