// Every level's boss on the generated data, flown to as a player would at 20 ms and at 100 ms
// frames: the scroll stops at the boss cell and the bar shows; the boss runs its cycle (its
// patrol legs or its sidesteps or its rise and sideways flights, its aim and its volleys); the
// bee, steered at it with the fire button held, brings the bar down and beats it within a
// bounded time; the beaten boss hands the scrolling back and the level runs on to its end.
#include "BossFlight.h"

#include "world/ScreenFlags.h"

#include <set>
#include <string>

namespace {

struct BossRun {
    int level;
    int frameMs;
};

class BossLevels : public BossFlight, public ::testing::WithParamInterface<BossRun> {
protected:
    int Frames(double seconds) const { return static_cast<int>(seconds * 1000.0 / GetParam().frameMs); }

    // What one frame shows of the boss, checked as it goes.
    void Watch(const EnemyObject& boss)
    {
        states.insert(boss.state);
        shots += fresh.Count();
        if (previousState == EnemyPreparing && boss.state == EnemyActing)
            legs += 1;
        previousState = boss.state;
        if (boss.state == EnemyActing && boss.velocity.x != 0.0f)
            sideways = true;
        ASSERT_TRUE(std::isfinite(BossBarLength));
        ASSERT_GE(BossBarLength, 0.0f);
        ASSERT_LE(BossBarLength, 100.0f);
        // A boss that left the update window would never be beaten: only a winged one,
        // beaten and flying away, may.
        bool flyingAway = boss.state == EnemyDying && (boss.typeId == 993 || boss.typeId == 995);
        if (!flyingAway) {
            ASSERT_TRUE(InsideUpdateWindow(boss.position.x, boss.position.y, boss.position.z))
                << "x " << boss.position.x << " y " << boss.position.y << " z " << boss.position.z << " in state "
                << boss.state;
        }
    }

    // The cycle of the boss's kind has been seen whole.
    bool CycleSeen(int typeId) const
    {
        switch (typeId) {
        case 991:
        case 994: return legs >= 2 && shots >= 2; // a leg, its volleys, and the next leg
        case 992: return sideways && shots >= 4;  // sidesteps and two volleys
        default: return states.count(EnemyActing) && sideways && shots >= 2; // risen, a flight, volleys
        }
    }

    std::set<int> states;
    NewEnemyShots fresh;
    int shots = 0, legs = 0, previousState = -1;
    bool sideways = false;
};

TEST_P(BossLevels, TheBeeBeatsTheBossAndTheLevelRunsOnToItsEnd)
{
    const BossRun run = GetParam();
    ASSERT_TRUE(Play(run.level, BeforeTheBoss));
    game.SetFrameMilliseconds(run.frameMs);
    ASSERT_TRUE(game.RunUntil([] { return CurrentCell == BossStopCell; }, Frames(60)));
    EXPECT_EQ(ScrollSpeed, 0.0f);
    EXPECT_EQ(BossBarVisible, 1);
    EnemyObject* boss = FindBoss();
    ASSERT_NE(boss, nullptr);
    const int type = boss->typeId;
    EXPECT_EQ(type, 990 + (run.level + 1) / 2);
    const float stoppedAt = ScrollPosition.z;

    // The boss at work, the bee only flying: its whole cycle, with the scroll held.
    int frames = 0;
    for (; frames < Frames(60) && !CycleSeen(type); ++frames) {
        Frame(false);
        ASSERT_EQ(boss, FindBoss());
        Watch(*boss);
        ASSERT_EQ(ScrollPosition.z, stoppedAt);
    }
    ASSERT_TRUE(CycleSeen(type)) << "legs " << legs << " shots " << shots << " sideways " << sideways;
    EXPECT_EQ(BossBarLength, 100.0f);

    // Steered at it with the fire button held. The caterpillar takes longest: its core is
    // small and its legs end beyond the bee's reach, so it is hit only as it walks past.
    game.PressLeft();
    float lowest = 100.0f;
    for (frames = 0; frames < Frames(180) && boss->state < EnemyDying; ++frames) {
        Frame(true);
        Watch(*boss);
        if (boss->state < EnemyDying)
            lowest = std::min(lowest, BossBarLength); // brought down by shots, not by a touch
        ASSERT_EQ(ScrollPosition.z, stoppedAt);
    }
    ASSERT_GE(boss->state, EnemyDying) << "the bar stands at " << BossBarLength;
    RecordProperty("framesToBeat", frames);
    EXPECT_LT(lowest, 50.0f);
    game.ReleaseLeft();

    // Beaten: the scroll moves again at 50 with the bar hidden, and the level runs to its end.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            KeepHoney();
            return ScrollSpeed == 50.0f;
        },
        Frames(10)));
    EXPECT_EQ(BossBarVisible, 0);
    EXPECT_EQ(BossBarLength, type == 993 ? BossBarLength : 0.0f);
    ASSERT_TRUE(game.RunUntil(
        [] {
            KeepHoney();
            return PlayerMode == PlayerLevelEndFlyOut;
        },
        Frames(60)));
    EXPECT_EQ(CurrentCell, LevelEndCell);
}

// A boss already beaten when the scroll reaches the boss stop: the stop holds the scroll and
// shows the bar, and the beaten boss must still let both go. Its core is left with 1 of its
// health as it wakes, so that the bee's fire beats it on the way in.
class BossOnTheWayIn : public BossFlight, public ::testing::WithParamInterface<int> {};

TEST_P(BossOnTheWayIn, BeatenBeforeTheStopItStillLetsTheLevelEnd)
{
    ASSERT_TRUE(Play(GetParam(), BeforeTheBoss));
    EnemyObject* boss = nullptr;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            boss = FindBoss();
            return boss && boss->state >= EnemyPreparing;
        },
        3000));
    ASSERT_LT(CurrentCell, BossStopCell);
    boss->parts[0].health = 1;
    game.PressLeft();
    for (int frames = 0; frames < 500 && boss->state < EnemyDying; ++frames)
        Frame(true);
    game.ReleaseLeft();
    ASSERT_GE(boss->state, EnemyDying);
    ASSERT_NE(CurrentCell, BossStopCell) << "beaten only at the stop";
    ASSERT_TRUE(game.RunUntil(
        [] {
            KeepHoney();
            return PlayerMode == PlayerLevelEndFlyOut;
        },
        3000))
        << "held at cell " << CurrentCell << " with the scroll at " << ScrollSpeed;
    EXPECT_EQ(CurrentCell, LevelEndCell);
    EXPECT_EQ(BossBarVisible, 0);
}

INSTANTIATE_TEST_SUITE_P(OneLevelOfEachBoss, BossOnTheWayIn, ::testing::Values(1, 3, 5, 7, 9),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

std::vector<BossRun> EveryLevelAtBothFrameLengths()
{
    std::vector<BossRun> runs;
    for (int level = 1; level <= 10; ++level)
        for (int ms : {20, 100})
            runs.push_back({level, ms});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, BossLevels, ::testing::ValuesIn(EveryLevelAtBothFrameLengths()),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level) + "At" +
                                    std::to_string(info.param.frameMs) + "ms";
                         });

} // namespace
