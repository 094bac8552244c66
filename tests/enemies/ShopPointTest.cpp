// The shop point: set up as the game processor sets it up, it opens the shop the first time
// the bee is over it (by x and z only, at once if the bee is there from the start), lets shots
// through, costs no honey, and turns its sign until it is reached.
#include "EnemyFixture.h"

#include "world/ScreenFlags.h"
#include "world/objects/ShopPoint.h"

namespace {

class ShopPointTest : public EnemyFixture {
protected:
    void SetUp() override
    {
        EnemyFixture::SetUp();
        OverlayState = OverlayPlay;
        point.Setup(2, 0, 0.0f, 0.0f, 1000.0f, 0.2f, 0.0f, 0.1f, 1001);
        point.boundsLow = {-190.0f, 0.0f, 900.0f};
        point.boundsHigh = {190.0f, 40.0f, 1100.0f};
        for (int i = 0; i < 2; ++i) {
            point.parts[i].boxLow = {-190.0f, 0.0f, -100.0f};
            point.parts[i].boxHigh = {190.0f, 40.0f, 100.0f};
            point.parts[i].radius = 100.0f;
        }
        point.Init();
    }
    void TearDown() override
    {
        point.Release();
        OverlayState = OverlayPlay;
        EnemyFixture::TearDown();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            point.Update();
    }

    ShopPoint point;
};

TEST_F(ShopPointTest, InitMakesATriggerWithItsSignShown)
{
    EXPECT_EQ(point.collisionMode, CollisionTrigger);
    EXPECT_EQ(point.hittableCount, 2);
    EXPECT_EQ(point.parts[0].health, 10);
    EXPECT_EQ(point.parts[0].alive, 1);
    EXPECT_EQ(point.parts[0].visible, 1);
    EXPECT_EQ(point.parts[1].visible, 1);
    EXPECT_EQ(point.active, 1);
    Frames(2); // woken, then Wait
    EXPECT_EQ(point.state, EnemyActing);
    EXPECT_EQ(point.boundsHigh.y, 12.0f);
    EXPECT_EQ(point.parts[0].boxHigh.y, 12.0f);
}

TEST_F(ShopPointTest, TheSignTurnsAboutTheUprightOnly)
{
    Frames(2);
    const mathx::Matrix base = point.parts[0].world;
    Frames(50); // a second at 0.02 s a frame
    EXPECT_NEAR(point.rotation.y, 0.3f, 1e-4f);
    const mathx::Matrix expected =
        mathx::Multiply(mathx::RotationY(point.rotation.y), mathx::Translation(0.0f, 0.0f, 1000.0f));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(point.parts[1].world.m[r][c], expected.m[r][c], 1e-5f) << r << "," << c;
            EXPECT_EQ(point.parts[0].world.m[r][c], base.m[r][c]);
        }
    EXPECT_EQ(OverlayState, OverlayPlay);
}

TEST_F(ShopPointTest, TheBeeOverItOpensTheShopOnceWhateverItsHeight)
{
    Frames(3);
    for (float height : {-50.0f, 300.0f}) {
        PlayerPosition = {150.0f, height, 1050.0f};
        Frames(1);
    }
    EXPECT_EQ(OverlayState, OverlayOpenShop);
    EXPECT_EQ(point.state, EnemyBeaten);
    EXPECT_EQ(point.parts[1].visible, 0);
    EXPECT_EQ(point.parts[0].visible, 1);
    // After the shop, passing over it again does nothing.
    OverlayState = OverlayPlay;
    Frames(20);
    EXPECT_EQ(OverlayState, OverlayPlay);
}

TEST_F(ShopPointTest, ABeeThereFromTheStartTriggersItBeforeTheSignTurns)
{
    PlayerPosition = {0.0f, 25.0f, 1000.0f};
    Frames(1); // woken: the checks start with the next frame
    EXPECT_EQ(OverlayState, OverlayPlay);
    Frames(1);
    EXPECT_EQ(OverlayState, OverlayOpenShop);
    EXPECT_EQ(point.rotation.y, 0.0f);
}

TEST_F(ShopPointTest, ShotsPassAndTheBeeLosesNoHoney)
{
    Frames(2);
    WorkingPlayerState.levelHoney = 50;
    const int shot = ShootAt({0.0f, 10.0f, 1000.0f});
    ASSERT_GE(shot, 0);
    PlayerPosition = {-100.0f, 25.0f, 950.0f};
    Frames(1);
    EXPECT_EQ(ShotSystem::records[shot].used, 1);
    EXPECT_EQ(point.parts[0].health, 10);
    EXPECT_EQ(WorkingPlayerState.levelHoney, 50.0f);
    EXPECT_EQ(OverlayState, OverlayOpenShop);
}

TEST_F(ShopPointTest, OutsideItsBoundsNothingHappens)
{
    Frames(2);
    for (mathx::Vector3 at : {mathx::Vector3{191.0f, 25.0f, 1000.0f}, mathx::Vector3{0.0f, 25.0f, 899.0f},
                              mathx::Vector3{0.0f, 25.0f, 1101.0f}}) {
        PlayerPosition = at;
        Frames(1);
        EXPECT_EQ(OverlayState, OverlayPlay) << at.x << ", " << at.z;
    }
    PlayerPosition = {190.0f, 25.0f, 1100.0f}; // the corner, inclusive
    Frames(1);
    EXPECT_EQ(OverlayState, OverlayOpenShop);
}

} // namespace
