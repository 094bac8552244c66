// The bee under the mouse: steering within the corridor, banking, the return to the lane's
// middle and the hold there, and the wings.
#include "BeeFixture.h"

#include <algorithm>
#include <cstring>

namespace {

class Flight : public BeeTest {};

TEST_F(Flight, FollowsTheMouseWithinItsLimitsAndBanks)
{
    ASSERT_TRUE(Play(1));
    ASSERT_EQ(PlayerMode, PlayerFly);
    EXPECT_EQ(PlayerPosition.y, 25.0f);
    EXPECT_EQ(PlayerPosition.z, ScrollPosition.z + 55.0f);
    EXPECT_GT(PlayerRadius, 20.0f); // the bee model's own radius

    // 40 pixels right a frame: 6.5 units across, and the bee rolls to the right.
    float x0 = PlayerPosition.x - ScrollPosition.x;
    game.MoveMouse(40, 0);
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(PlayerPosition.x - ScrollPosition.x, x0 + 6.5f);
    EXPECT_LT(Player::rotation.z, 0.0f);
    for (int i = 0; i < 30; ++i) {
        game.MoveMouse(40, 0);
        game.RunFrames(1);
    }
    EXPECT_EQ(PlayerPosition.x - ScrollPosition.x, PlayerReach);
    EXPECT_EQ(Player::rotation.z, -0.8f);

    // Left: the roll turns over to the other side, the bee crosses to the far limit.
    for (int i = 0; i < 60; ++i) {
        game.MoveMouse(-40, 0);
        game.RunFrames(1);
    }
    EXPECT_EQ(PlayerPosition.x - ScrollPosition.x, -PlayerReach);
    EXPECT_EQ(Player::rotation.z, 0.8f);

    // The mouse up takes the bee away from the camera, down brings it back, within 50..170.
    for (int i = 0; i < 40; ++i) {
        game.MoveMouse(0, -40);
        game.RunFrames(1);
    }
    EXPECT_EQ(PlayerPosition.z - ScrollPosition.z, PlayerFarthest);
    for (int i = 0; i < 40; ++i) {
        game.MoveMouse(0, 40);
        game.RunFrames(1);
    }
    EXPECT_EQ(PlayerPosition.z - ScrollPosition.z, PlayerNearest);

    // Left alone, the roll springs back and settles at exactly 0.
    game.RunFrames(100);
    EXPECT_EQ(Player::rotation.z, 0.0f);
    EXPECT_EQ(Player::angularSpeed.z, 0.0f);
    EXPECT_EQ(PlayerPosition.y, 25.0f);
}

// One mouse pixel is 0.1625 units at every resolution; the far right is 65 units whatever
// the screen's scale.
TEST_F(Flight, TheReachIsTheSameAtEveryScreenScale)
{
    ASSERT_TRUE(Play(1));
    for (float scale : {0.8f, 1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        ScreenScaleX = scale;
        Player::localPosition.x = 0.0f;
        CursorAt(401, 300);
        Step(0.02f);
        EXPECT_FLOAT_EQ(PlayerPosition.x - ScrollPosition.x, 0.1625f);
        for (int i = 0; i < 3; ++i) {
            CursorAt(1400, 300); // as far right as the window lets the cursor go
            Step(0.02f);
        }
        EXPECT_EQ(PlayerPosition.x - ScrollPosition.x, 65.0f);
        EXPECT_EQ(Player::localPosition.x, 400.0f * scale);
    }
}

TEST_F(Flight, FourPixelsDownAFrameBringTheBeeBackAUnitAFrameTo50)
{
    ASSERT_TRUE(Play(1));
    Player::localPosition.z = 53.0f;
    std::vector<float> z;
    for (int i = 0; i < 5; ++i) {
        CursorAt(400, 304);
        Step(0.02f);
        z.push_back(Player::localPosition.z);
    }
    EXPECT_EQ(z, (std::vector<float>{52, 51, 50, 50, 50}));
}

TEST_F(Flight, TheReturnToTheCentreSwitchesToHoldingTheFrameAfterArriving)
{
    ASSERT_TRUE(Play(1));
    PlayerMode = PlayerReturnToCentre;
    Player::localPosition = {0.0f, 25.0f, 80.0f};
    // 80 units a second, 1.6 a frame: 80 -> 55 in 16 frames (the last one lands on 55).
    int frames = 0;
    while (Player::localPosition.z != PlayerRestZ && frames < 100) {
        CursorAt(500, 200); // the mouse does not steer now
        Step(0.02f);
        ++frames;
        EXPECT_EQ(PlayerMode, PlayerReturnToCentre);
    }
    EXPECT_EQ(frames, 16);
    EXPECT_EQ(Player::localPosition.x, 0.0f);
    Step(0.02f);
    EXPECT_EQ(PlayerMode, PlayerHoldCentre);
    // Held: the bee stays at the lane's middle as the corridor scrolls.
    ScrollPosition.z += 10.0f;
    CursorAt(700, 300);
    Step(0.02f);
    EXPECT_EQ(PlayerPosition.x, ScrollPosition.x);
    EXPECT_EQ(PlayerPosition.z, ScrollPosition.z + 55.0f);
    EXPECT_EQ(Player::rotation.z, 0.0f); // no input in this mode, no roll
}

TEST_F(Flight, TheReturnStopsOnTheCentreFromEitherSide)
{
    ASSERT_TRUE(Play(1));
    for (float startX : {-200.0f, 200.0f, 1.0f}) {
        SCOPED_TRACE(startX);
        PlayerMode = PlayerReturnToCentre;
        Player::localPosition = {startX, 25.0f, 170.0f};
        for (int i = 0; i < 200 && PlayerMode == PlayerReturnToCentre; ++i)
            Step(0.02f);
        EXPECT_EQ(PlayerMode, PlayerHoldCentre);
        EXPECT_EQ(Player::localPosition.x, 0.0f);
        EXPECT_EQ(Player::localPosition.z, 55.0f);
    }
}

TEST_F(Flight, TheWingsBeatBetweenTheirLimits)
{
    ASSERT_TRUE(Play(1));
    float low = 0.0f, high = 0.0f;
    int turns = 0;
    float lastRate = WingRate;
    for (int i = 0; i < 100; ++i) {
        Step(0.01f);
        low = std::min(low, WingAngle);
        high = std::max(high, WingAngle);
        if ((WingRate > 0) != (lastRate > 0))
            ++turns;
        lastRate = WingRate;
    }
    EXPECT_EQ(low, -0.3f);
    EXPECT_EQ(high, 0.3f);
    EXPECT_GT(turns, 30); // 45 rad/s over 0.6 rad: about 37 beats a second
    // The wings turn about the body's z axis, in opposite directions.
    mathx::Matrix left = mathx::Multiply(mathx::RotationZ(WingAngle), Player::bodyMatrix);
    EXPECT_EQ(0, std::memcmp(&left, &Player::leftWingMatrix, sizeof left));
}

// Nothing in the game writes another variant; a damaged record still flies the first bee.
TEST_F(Flight, EveryVariantLoadsTheBee)
{
    ASSERT_TRUE(Play(1));
    for (int variant : {1, 2, 0, 3, -7}) {
        SCOPED_TRACE(variant);
        WorkingPlayerState.beeVariant = variant;
        Player::Destroy();
        PlayerRadius = 0.0f;
        Player::Init();
        EXPECT_GT(PlayerRadius, 20.0f);
        EXPECT_GT(MainGunMuzzle.z, 0.0f); // ahead of the bee
        EXPECT_GT(WeaponMuzzle.z, 0.0f);
    }
}

TEST_F(Flight, ARollOf08WithoutInputReturnsToExactlyZeroAndStays)
{
    ASSERT_TRUE(Play(1));
    Player::rotation = {0, 0, 0.8f};
    Player::angularSpeed = {0, 0, 0};
    PlayerMode = PlayerHoldCentre; // no steering input
    std::vector<float> rolls;
    for (int i = 0; i < 100; ++i) {
        Step(0.02f);
        rolls.push_back(Player::rotation.z);
    }
    EXPECT_EQ(rolls.back(), 0.0f);
    EXPECT_EQ(Player::angularSpeed.z, 0.0f);
    // It falls steadily, without swinging past 0.
    for (size_t i = 1; i < rolls.size(); ++i)
        EXPECT_LE(rolls[i], rolls[i - 1]);
    EXPECT_GE(*std::min_element(rolls.begin(), rolls.end()), 0.0f);
}

} // namespace
