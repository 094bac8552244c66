// Frames of each boss in its level of the generated data: at work, just after it fired, and
// dying. Each is kept under build/frames for a person to look at, and is checked to show the
// boss (the same view with the boss hidden differs) in no magenta.
#include "BossFlight.h"

#include "screens/BossBar.h"

#include <filesystem>
#include <string>

namespace {

class BossFrames : public BossFlight, public ::testing::WithParamInterface<int> {
protected:
    // Draws the next frame and keeps it, then the same moment with the boss hidden; the share
    // of the pixels the boss changed.
    double Capture(EnemyObject& boss, const std::string& name)
    {
        const float speed = ScrollSpeed;
        ScrollSpeed = 0; // two frames of one view
        game.DrawFrames(true);
        Frame(false);
        std::vector<uint8_t> with, without;
        int w = 0, h = 0;
        EXPECT_TRUE(game.ReadFrame(with, w, h));
        std::string folder = std::string(ORVANEL_SOURCE_DIR) + "/build/frames";
        std::filesystem::create_directories(folder);
        game.CaptureFrame(folder + "/" + name);
        size_t magenta = 0;
        for (size_t i = 0; i + 3 < with.size(); i += 4)
            magenta += with[i] > 200 && with[i + 1] < 60 && with[i + 2] > 200;
        EXPECT_EQ(magenta, 0u) << name;

        std::vector<int> shown;
        for (int j = 0; j < boss.partCount; ++j) {
            shown.push_back(boss.parts[j].visible);
            boss.parts[j].visible = 0;
        }
        game.SetFrameMilliseconds(0); // nothing moves in the frame without it
        Frame(false);
        game.SetFrameMilliseconds(20);
        EXPECT_TRUE(game.ReadFrame(without, w, h));
        for (int j = 0; j < boss.partCount; ++j)
            boss.parts[j].visible = shown[static_cast<size_t>(j)];
        game.DrawFrames(false);
        ScrollSpeed = speed;
        size_t changed = 0;
        for (size_t i = 0; i + 3 < with.size() && i + 3 < without.size(); i += 4) {
            int d = std::abs(with[i] - without[i]) + std::abs(with[i + 1] - without[i + 1]) +
                    std::abs(with[i + 2] - without[i + 2]);
            changed += d > 30;
        }
        return static_cast<double>(changed) / static_cast<double>(with.size() / 4);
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
