// The debris pool: throws, a full pool, the flight of a piece, and the effects manager's order.
#include "EffectsFixture.h"

#include "world/effects/DebrisSystem.h"
#include "world/effects/EffectsManager.h"

#include <cmath>

namespace {

// The tests throw debris with Spawn, or fill records by hand, and step the pool with Update. Spawn
// draws a piece's look, direction, life and speed from the seeded random sequence; Update then
// slows, bends, moves and turns it until its life or speed is used up. Everything is read back
// from the shared DebrisSystem::records, which Init clears for the next case. The last test goes
// through EffectsManager instead and looks at the render states that its Draw leaves set.
class DebrisTest : public EffectsTest {
protected:
    void SetUp() override
    {
        EffectsTest::SetUp();
        DebrisSystem::Init();
    }
    void TearDown() override { DebrisSystem::Destroy(); }

    static int Live()
    {
        int n = 0;
        // The sum is a count because used is either 0 or 1.
        for (const DebrisRecord& d : DebrisSystem::records)
            n += d.used;
        return n;
    }
    // Takes the lowest slots, so the free ones follow directly after them. The argument must not
    // exceed DebrisCapacity, as it is not checked.
    static void Occupy(int pieces)
    {
        for (int i = 0; i < pieces; ++i)
            DebrisSystem::records[i].used = 1;
    }
};

TEST_F(DebrisTest, ASpawnThrowsItsCountIntoFreeRecordsOnly)
{
    struct Case {
        int busy, count, thrown;
    } cases[] = {
        {0, 6, 6},  {29, 6, 3}, // fewer free: fewer fly
        {0, 0, 1},  {0, -4, 1}, // at least one piece
        {0, 40, 32}, {32, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.busy << " busy, count " << c.count);
        DebrisSystem::Init();
        Occupy(c.busy);
        DebrisRecord busyBefore = DebrisSystem::records[0];
        // The answer is 1 even when all 32 records are busy and nothing is thrown.
        EXPECT_EQ(DebrisSystem::Spawn(1, 2, 3, 0, c.count, 1.0f), 1);
        EXPECT_EQ(Live(), c.busy + c.thrown);
        if (c.busy > 0) {
            EXPECT_EQ(DebrisSystem::records[0].speed, busyBefore.speed) << "nothing is replaced";
        }
        // With 29 busy and 6 asked for, slots 29, 30 and 31 are filled and the other three pieces
        // are dropped.
        for (int s = c.busy; s < c.busy + c.thrown; ++s)
            EXPECT_EQ(DebrisSystem::records[s].position.x, 1.0f) << "free records taken in slot order";
    }
}

TEST_F(DebrisTest, APieceIsThrownUpwardWithItsKindsSubsetsLifeAndSpeed)
{
    struct Case {
        int kind;
        float speedScale;
        // A kind has twelve subsets starting at ten times its number, so neighbouring kinds share
        // two: 10 and 11 belong to kinds 0 and 1.
        int subsetLow, subsetHigh;
    } cases[] = {{0, 0.5f, 0, 11}, {1, 1.0f, 10, 21}, {2, 2.0f, 20, 31}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        int lowest = 1000, highest = -1;
        // Twenty rounds of a full pool give 640 pieces, enough for both ends of a range of twelve
        // to turn up.
        for (int round = 0; round < 20; ++round) {
            DebrisSystem::Init();
            DebrisSystem::Spawn(0, 0, 0, c.kind, DebrisCapacity, c.speedScale);
            for (const DebrisRecord& d : DebrisSystem::records) {
                lowest = std::min(lowest, d.subset);
                highest = std::max(highest, d.subset);
                EXPECT_NEAR(mathx::Vec3Length(d.direction), 1.0f, 1e-5f);
                EXPECT_GT(d.direction.y, 0.0f);
                EXPECT_GE(d.lifetime, 0.4f - 1e-6f);
                // Life is 0.4 s plus 0 to 24 steps of 0.04 s, so at most 0.4 + 0.96 = 1.36.
                EXPECT_LE(d.lifetime, 1.36f + 1e-6f);
                EXPECT_GE(d.speed, 100 * c.speedScale);
                // Speed is 100 to 249 times the scale; at scale 2 that is 200 to 498.
                EXPECT_LE(d.speed, 249 * c.speedScale);
                // This rate brings the speed to zero just as the life ends.
                EXPECT_FLOAT_EQ(d.deceleration, d.speed / d.lifetime);
                EXPECT_FLOAT_EQ(d.spin.x, 5 * d.direction.x);
                EXPECT_EQ(d.angles.x + d.angles.y + d.angles.z, 0.0f);
            }
        }
        EXPECT_EQ(lowest, c.subsetLow);
        EXPECT_EQ(highest, c.subsetHigh);
    }
}

TEST_F(DebrisTest, TheRandomNumbersAreDrawnInTheirOrder)
{
    plat::SeedRand(99);
    // The initialisers of one declaration run from left to right, so the draws happen in the order
    // written. Moving them into function arguments would lose that guarantee. A changed order in
    // Spawn would put other numbers under these divisors.
    int subset = plat::Rand() % 12, dx = plat::Rand() % 201 - 100, dy = plat::Rand() % 71 + 30,
        dz = plat::Rand() % 151 - 50, life = plat::Rand() % 25, speed = plat::Rand() % 150;
    plat::SeedRand(99);
    DebrisSystem::Spawn(0, 0, 0, 1, 1, 1.0f);
    const DebrisRecord& d = DebrisSystem::records[0];
    EXPECT_EQ(d.subset, 10 + subset);
    mathx::Vector3 dir = mathx::Vec3Normalize({float(dx), float(dy), float(dz)});
    EXPECT_EQ(d.direction.x, dir.x);
    EXPECT_EQ(d.direction.z, dir.z);
    // The life is the fifth draw and the speed the sixth, after the subset and the three direction
    // parts.
    EXPECT_FLOAT_EQ(d.lifetime, 0.4f + 0.04f * life);
    EXPECT_EQ(d.speed, float(100 + speed));
}

TEST_F(DebrisTest, APieceSlowsBendsDownAndEndsWhenItsLifeOrSpeedRunsOut)
{
    struct Case {
        float speed, lifetime, deceleration, frame;
        int framesAlive;
    } cases[] = {
        {150, 1.0f, 150, 0.3f, 3}, // both run out together: the fourth frame ends it
        {10, 5.0f, 100, 0.03f, 3}, // the speed runs out first
        {100, 0.1f, 1, 0.04f, 2},  // the life runs out first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        DebrisSystem::Init();
        DebrisRecord& d = DebrisSystem::records[0];
        d.used = 1;
        d.speed = c.speed;
        d.lifetime = c.lifetime;
        d.deceleration = c.deceleration;
        d.direction = {0, 1, 0};
        d.spin = {1, 2, 3};
        FrameSeconds = c.frame;
        int alive = 0;
        // A frame counts when the piece is still in use after it. In the first case the speed goes
        // 105, 60, 15, -30, which makes three. The limit of 100 ends the loop if a piece never
        // dies.
        while (d.used && alive < 100) {
            DebrisSystem::Update();
            alive += d.used;
        }
        EXPECT_EQ(alive, c.framesAlive);
    }

    // One frame of flight.
    DebrisSystem::Init();
    // Slot 5 with the lower slots free: Update has to go past empty records to reach it.
    DebrisRecord& d = DebrisSystem::records[5];
    d.used = 1;
    d.speed = 100;
    d.lifetime = 1;
    d.deceleration = 100;
    d.direction = {0.6f, 0.8f, 0};
    d.position = {10, 20, 30};
    d.spin = {1, 2, 3};
    FrameSeconds = 0.1f;
    DebrisSystem::Update();
    // The speed drops first, from 100 to 90, and the step uses the new value: 9 units.
    float step = 90 * 0.1f;
    EXPECT_FLOAT_EQ(d.speed, 90);
    // The downward bend is also applied before the move, and the direction is not normalised
    // again, so x keeps its 0.6. The height becomes 20 + 0.702 x 9 = 26.318.
    EXPECT_FLOAT_EQ(d.direction.y, 0.8f - 0.098f);
    EXPECT_FLOAT_EQ(d.position.x, 10 + 0.6f * step);
    EXPECT_FLOAT_EQ(d.position.y, 20 + (0.8f - 0.098f) * step);
    EXPECT_FLOAT_EQ(d.angles.z, 0.3f);
    EXPECT_FLOAT_EQ(d.lifetime, 0.9f);
    // The piece turns about its own centre by the angles already advanced in this frame and is
    // then moved into place. With the translation first it would swing around the world's origin.
    mathx::Matrix expected = mathx::Multiply(
        mathx::Multiply(mathx::Multiply(mathx::RotationX(0.1f), mathx::RotationY(0.2f)), mathx::RotationZ(0.3f)),
        mathx::Translation(d.position.x, d.position.y, d.position.z));
    for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 4; ++col)
            EXPECT_FLOAT_EQ(d.world.m[r][col], expected.m[r][col]);
}

TEST_F(DebrisTest, TheEffectsManagerRunsThePoolsAndLeavesTheAdditiveLayerBehind)
{
    EffectsManager::Init();
    DebrisSystem::Spawn(0, 0, 0, 0, 2, 1.0f);
    EffectsManager::Update();
    EXPECT_LT(DebrisSystem::records[0].lifetime, 1.36f);

    Device->BeginScene();
    // Depth writes and blending start as the opposite of what is expected below, so the checks
    // show that Draw changed them.
    Device->SetRenderState(gfx::RenderState::ZWriteEnable, 1);
    Device->SetRenderState(gfx::RenderState::AlphaBlendEnable, 0);
    EffectsManager::Draw();
    Device->EndScene();
    // Draw does not restore the states: blending stays one plus one, with no depth writes or
    // lighting. Whatever is drawn next has to set its own.
    EXPECT_EQ(Device->GetRenderState(gfx::RenderState::AlphaBlendEnable), 1u);
    EXPECT_EQ(Device->GetRenderState(gfx::RenderState::SrcBlend), uint32_t(gfx::BlendOne));
    EXPECT_EQ(Device->GetRenderState(gfx::RenderState::DestBlend), uint32_t(gfx::BlendOne));
    EXPECT_EQ(Device->GetRenderState(gfx::RenderState::ZWriteEnable), 0u);
    EXPECT_EQ(Device->GetRenderState(gfx::RenderState::Lighting), 0u);
    EffectsManager::Destroy();
}

} // namespace
