/*
 * Checks a hand-built shooter in a real battle and two menu fighters that trade blows outside any
 * battle. The shooter sits in the container of an ordinary archer, takes its shot from that
 * archer's kind and is added to the battle's list by hand. The fighters come from one lambda and
 * differ only in their side, so that the side alone decides who can fall.
 */
#include "battle/units/legacy/animal_menu.h"
#include "battle/units/legacy/legacy_animal_ranged.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "screens/diorama/menu_diorama.h"
#include "support/arena_test.h"

namespace {

using LegacyUnits = ArenaTest;

TEST_F(LegacyUnits, AnOldShooterKeepsItsModelAndHits) {
    Unit& archer = Player(Animals::CavemanArcher, {0, 0, -1.5f}, 4);
    Unit& victim = Enemy(Animals::WoollyMammoth, {0, 0, 1.5f}, 5);
    UnitPrefabContainer& group = *archer.PrefabContainer();
    auto& old = group.GetNode().AddChild("Old").Add<LegacyAnimal_Ranged>(archer.Kind());
    old.projectileType = archer.Kind().shot->projectileType;
    old.projectileSpeed = archer.Kind().shot->projectileSpeed;
    old.projectilePivot = old.GetNode().AddChild("Muzzle");
    old.projectilePivot->SetLocalPosition(archer.Kind().shot->muzzle);
    old.InitialiseAnimal(group.ID(), group);
    const ModelPtr model = old.BodyRenderer()->GetModel();
    old.ResetAnimal(true);
    EXPECT_EQ(old.BodyRenderer()->GetModel(), model);

    MasterManager::BattleManager().AddToCurrentAnimals(Ref<Unit>(old));
    Start({&archer, &victim});
    EXPECT_NEAR(NextWound(victim), old.GetAttack(), 0.01f);
}

TEST_F(LegacyUnits, OnlyAnEnemyMenuFighterFallsAndOnlyBelowZero) {
    const auto fighter = [this](bool isPlayer) -> Animal_Menu& {
        Node& node = Root().AddChild("Fighter");
        auto& made = node.Add<Animal_Menu>();
        made.health = 10;
        made.damage = 5;
        made.agent = node.Add<NavAgent>();
        made.animator = node.Add<Animator>(AnimatorDefinition::Load("models/rigs/figure.anim"));
        made.deathPivot = node;
        made.Initialise(isPlayer, Root().AddChild("Diorama").Add<MenuDiorama>(), Root().AddChild("Home"));
        return made;
    };
    Animal_Menu& guard = fighter(true);
    Animal_Menu& raider = fighter(false);
    EXPECT_FALSE(guard.Damage(1000));

    guard.target = raider;
    // The raider's 10 health goes to 5 and then to 0, and it stays the target; the third blow
    // takes it to -5, it falls and the guard lets go.
    guard.Hit();
    guard.Hit();
    EXPECT_TRUE(guard.target);
    guard.Hit();
    EXPECT_FALSE(guard.target);
    // From a full 10 this leaves exactly 0, which is no fall.
    EXPECT_FALSE(raider.Damage(10)) << "whole again";
}

}  // namespace
