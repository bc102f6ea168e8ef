#include <fmt/format.h>

#include <map>
#include <optional>

#include "battle/battle_manager.h"
#include "battle/units/unit.h"
#include "core/master_manager.h"
#include "engine/scene/time.h"
#include "support/set_up_test.h"
#include "ui/panels/panel_manager.h"

namespace {

using enum Animals;

// The boss level of the first era, against the army that a player has by then: cavemen and a tiger at the front, a
// mammoth, archers at the back.
class Pause : public SetUpTest {
protected:
    static constexpr int bossLevel = 9;

    struct Fight {
        std::map<int, std::string> frames;  // By frame of game time since the fight began.
        int endedAt = 0;
        bool won = false;
        int pausesWhileTheBossAttacked = 0;
    };

    void ArriveWithTheArmyOfThatTime() {
        Arrive(bossLevel, {{Caveman, 5, Vec2i(1, 0)},
                           {WoollyMammoth, 1, Vec2i(0, 1)},
                           {Caveman, 2, Vec2i(2, 0)},
                           {SabreToothTiger, 1, Vec2i(0, 0)},
                           {CavemanArcher, 4, Vec2i(1, 3)},
                           {CavemanArcher, 3, Vec2i(2, 3)},
                           {CavemanArcher, 2, Vec2i(0, 3)},
                           {CavemanArcher, 1, Vec2i(3, 3)},
                           {Caveman, 1, Vec2i(3, 0)}});
    }

    // Plays the battle through and notes in every frame where every body stands and faces, what it has left, and
    // where each group is seen. With a gap given, the player pauses for two seconds every so often, from the boss's
    // first attack until it falls.
    Fight Play(std::optional<float> gap) {
        ArriveWithTheArmyOfThatTime();
        BattleManager& battle = MasterManager::BattleManager();
        const Ref<Unit> boss = battle.EnemyArmy().at(0);
        phone->Tap("Fight");
        EXPECT_TRUE(phone->WaitUntil([&] { return battle.BattleInProgress(); }, 2));
        const float start = Time::Now();
        const auto frame = [start] { return static_cast<int>(std::lround((Time::Now() - start) * 60)); };

        Fight fight;
        std::optional<float> nextPause;
        int pausedFor = -1;  // Frames that the pause has been open, while it is asked for.
        for (int step = 0; step < 100000 && battle.BattleInProgress(); ++step) {
            const bool bossAttacks = boss && boss->CurrentState() == AnimalStates::Attacking;
            if (gap && !nextPause && bossAttacks) nextPause = Time::Now();
            const bool undecided = battle.EnemyArmySize() > 0 && PanelManager::IsPanelEnabled(PanelID::HUD);
            if (pausedFor < 0 && nextPause && Time::Now() >= *nextPause && undecided) {
                *nextPause += *gap;
                fight.pausesWhileTheBossAttacked += bossAttacks ? 1 : 0;
                phone->Back();
                pausedFor = 0;
            } else if (pausedFor >= 0 && ScreenView::IsOpen("Pause") && ++pausedFor == 120) {
                EXPECT_EQ(Time::Scale(), 0.0f);
                phone->Tap("Pause/Resume");
                pausedFor = -1;
            }
            std::string seen;
            for (const auto& army : {battle.PlayerArmy(), battle.EnemyArmy()}) {
                for (const Ref<Unit>& unit : army) {
                    const Vec3 at = unit->Position();
                    const Quat facing = unit->GetNode().Rotation();
                    seen += fmt::format("{} ({}, {}) {} {} {}\n", EnumName(unit->Kind().animal), at.x, at.z, facing.w,
                                        facing.y, unit->CurrentHP());
                }
            }
            for (const ScreenView::Group& group : ScreenView::Groups())
                seen += fmt::format("{} seen at ({}, {})\n", EnumName(group.kind), group.point.x, group.point.y);
            fight.frames[frame()] = seen;
            phone->Frame();
        }
        fight.endedAt = frame();
        fight.won = battle.EnemyArmySize() == 0;
        return fight;
    }
};

TEST_F(Pause, LeavesTheBattleExactlyWhereItWas) {
    const Fight unpaused = Play(std::nullopt);
    // Often enough that some pause comes while a body is turning, a shot is in the air or a blow is on its way.
    for (const float gap : {0.2f, 0.3f}) {
        SCOPED_TRACE(fmt::format("a pause every {} seconds", gap));
        const Fight paused = Play(gap);
        EXPECT_GT(paused.pausesWhileTheBossAttacked, 10);
        EXPECT_EQ(paused.endedAt, unpaused.endedAt);
        EXPECT_EQ(paused.won, unpaused.won);
        int compared = 0;
        for (const auto& [frame, seen] : paused.frames) {
            if (!unpaused.frames.contains(frame)) continue;  // A touch runs frames of its own.
            ++compared;
            ASSERT_EQ(seen, unpaused.frames.at(frame)) << "at frame " << frame << " of the fight";
        }
        EXPECT_GT(compared, unpaused.endedAt / 2);
    }
}

// The back key in the very frame in which the boss falls: the pause opens when the round is already over. It holds
// the end of the round as it would hold the fight, and leads on to the end-of-round panel, not back to the battle.
TEST_F(Pause, AskedForAsTheBattleEndsLeadsOnToTheEndOfTheRound) {
    // Each start is a world of its own.
    const auto battle = []() -> BattleManager& { return MasterManager::BattleManager(); };
    const auto fight = [&] {
        ArriveWithTheArmyOfThatTime();
        phone->Tap("Fight");
        ASSERT_TRUE(phone->WaitUntil([&] { return battle().BattleInProgress(); }, 2));
    };
    fight();
    int frames = 0;
    for (; battle().EnemyArmySize() > 0 && frames < 100000; ++frames) phone->Frame();
    ASSERT_GT(frames, 0);

    fight();
    for (int frame = 1; frame < frames; ++frame) phone->Frame();
    ASSERT_EQ(battle().EnemyArmySize(), 1);
    phone->Back();
    ASSERT_EQ(battle().EnemyArmySize(), 0);
    ASSERT_TRUE(phone->WaitUntil([] { return ScreenView::IsOpen("Pause"); }, 2));
    EXPECT_EQ(Time::Scale(), 0.0f);

    phone->Tap("Pause/Resume");
    bool battleShownAgain = false;
    const bool ended = phone->WaitUntil(
        [&] {
            battleShownAgain = battleShownAgain || PanelManager::IsPanelEnabled(PanelID::HUD);
            return PanelManager::IsPanelEnabled(PanelID::EOR_WinBoss);
        },
        30);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(battleShownAgain);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(MasterManager::Paused());
}

}  // namespace
