/*
 * Fires arrows from the pool by hand across four robots and measures what each one loses. Shoot
 * takes a projectile, activates it and initialises it; a test may then arm that same object with a
 * blast, a stun or a poison pool before any time runs.
 */
#include "battle/projectiles/projectile.h"

#include "battle/projectiles/projectile_pool.h"
#include "support/arena_test.h"

namespace {

class ProjectileTest : public ArenaTest {
protected:
    ProjectileTest() {
        Start({&owner, &comrade, &target, &bystander});
        RunFor(1.5);
    }

    Projectile& Shoot(Vec3 aim, Projectile::HitCallback onHit = nullptr) {
        Projectile& shot = *ProjectilePool::Instance()->GetProjectileFromPool(ProjectileType::Arrow);
        shot.GetNode().SetActive(true);
        shot.Initialise(10, aim, owner, 5, muzzle, {}, std::move(onHit));
        return shot;
    }

    static constexpr Vec3 muzzle{0, 0.5f, -3};
    Unit& owner = Player(Animals::Robot, {0, 0, -3});
    Unit& comrade = Player(Animals::Robot, {0, 0, -1});
    Unit& target = Enemy(Animals::Robot, {0, 0, 2});
    Unit& bystander = Enemy(Animals::Robot, {1, 0, 2});
};

TEST_F(ProjectileTest, PassesFriendsHitsTheFirstEnemyAndReportsOnlyDirectHits) {
    std::vector<bool> reports;
    const auto report = [&](bool killed) { reports.push_back(killed); };
    Projectile& hit = Shoot({0, 0, 6}, report);
    Projectile& miss = Shoot({-4, 0, 0}, report);
    // The aim equals the muzzle, so there is no direction to fly in; the shot must stay there and
    // still be put away.
    Projectile& nowhere = Shoot(muzzle, report);
    RunFor(2);

    EXPECT_EQ(Lost(comrade), 0.0f);
    EXPECT_EQ(Lost(target), 5.0f);
    // One entry for three shots: the target survives its 5 damage, so the hit reports false, and
    // the other two report nothing.
    EXPECT_THAT(reports, testing::ElementsAre(false));
    EXPECT_LT(miss.GetNode().Position().y, 0.2f);
    EXPECT_EQ(nowhere.GetNode().Position(), muzzle);
    for (const Projectile* shot : {&hit, &miss, &nowhere}) EXPECT_FALSE(shot->GetNode().IsActive());
}

TEST_F(ProjectileTest, AnExplosionOnTheGroundStillHurtsAndArmingIsNotKept) {
    Projectile& bomb = Shoot({-1.2f, 0, 1});
    bomb.InitialiseExploding(2, FXTypes::BarrelBurstMedium);
    RunFor(1);
    // The blast at (-1.2, 0, 1) is about 1.56 from the target and 2.42 from the bystander, on
    // either side of the radius 2.
    EXPECT_EQ(Lost(target), 5.0f);
    EXPECT_EQ(Lost(bystander), 0.0f);

    // The pool must hand out the very same object, or the checks below show nothing. The bystander
    // stands 1 from the target, so a blast still armed would reach it.
    ASSERT_EQ(&Shoot(target.Position()), &bomb);
    RunFor(1);
    EXPECT_EQ(Lost(target), 10.0f);
    EXPECT_EQ(Lost(bystander), 0.0f);
}

TEST_F(ProjectileTest, ADirectHitStunsWithoutARollAndItsPoolPoisonsEachEnemyOnce) {
    Projectile& shot = Shoot(target.Position());
    shot.InitialiseStun(StunLevels::Heavy, 0);
    shot.InitialisePoisonPool(FXTypes::PoisonPoolSmall, 0.5f, 3, 2);
    RunFor(0.7);
    EXPECT_TRUE(target.IsStunned());
    EXPECT_TRUE(bystander.IsPoisoned());
    RunFor(3);
    EXPECT_NEAR(Lost(bystander), 0.02f * bystander.GetMaxHealth(), 0.01f);
}

TEST_F(ProjectileTest, HangsWhilePausedAndAFullPoolGrows) {
    MasterManager::SetPausedQuietly(true);
    const int shots = ProjectilePool::Instance()->baseCount + 1;
    for (int i = 0; i < shots; ++i) Shoot(target.Position());
    RunFor(3);
    EXPECT_EQ(Lost(target), 0.0f);
    EXPECT_EQ(Logged("Projectile pool Arrow has reached capacity"), 1);

    MasterManager::SetPausedQuietly(false);
    RunFor(1);
    EXPECT_EQ(Lost(target), 5.0f * static_cast<float>(shots));
}

}  // namespace
