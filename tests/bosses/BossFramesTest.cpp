// Frames of each boss in its level of the generated data: at work, just after it fired, and
// dying. Each is kept under build/frames for a person to look at, and is checked to show the
// boss (the same view with the boss hidden differs) in no magenta.
#include "BossFlight.h"

#include "play/FrameShowing.h"

#include <string>

namespace {

class BossFrames : public BossFlight, public ::testing::WithParamInterface<int> {
protected:
    // The next frame kept, the boss in it: the share of the pixels it changes.
    double Capture(EnemyObject& boss, const std::string& name)
    {
        KeepHoney();
        return KeepFrameShowing(game, {&boss}, name);
    }
};

TEST_P(BossFrames, TheBossAtWorkFiringAndDying)
{
    const int level = GetParam();
    ASSERT_TRUE(Play(level, BeforeTheBoss));
    ASSERT_TRUE(game.RunUntil([] { return CurrentCell == BossStopCell; }, 3000));
    EnemyObject* boss = FindBoss();
    ASSERT_NE(boss, nullptr);
    const std::string name = "boss-" + std::to_string(boss->typeId) + "-level" + std::to_string(level);

    ASSERT_TRUE(game.RunUntil([&] { return boss->state == EnemyActing; }, 500));
    for (int i = 0; i < 50; ++i)
        Frame(false);
    EXPECT_GT(Capture(*boss, name + "-at-work.png"), 0.01);

    NewEnemyShots fresh;
    fresh.Since();
    int frames = 0;
    while (fresh.Count() == 0 && frames++ < 1500)
        Frame(false);
    ASSERT_LT(frames, 1500) << "it never fired";
    for (int i = 0; i < 6; ++i) // the shots on their way
        Frame(false);
    EXPECT_GT(Capture(*boss, name + "-firing.png"), 0.01);

    game.PressLeft();
    for (frames = 0; frames < 9000 && boss->state < EnemyDying; ++frames)
        Frame(true);
    game.ReleaseLeft();
    ASSERT_GE(boss->state, EnemyDying);
    // Shrinking, tumbling in its death jump, or setting off up and away.
    const int after = boss->typeId == 992 ? 30 : boss->typeId == 993 || boss->typeId == 995 ? 10 : 3;
    for (int i = 0; i < after; ++i)
        Frame(false);
    EXPECT_GT(Capture(*boss, name + "-dying.png"), 0.01);
}

INSTANTIATE_TEST_SUITE_P(OneLevelOfEachBoss, BossFrames, ::testing::Values(1, 3, 5, 7, 9),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

} // namespace
