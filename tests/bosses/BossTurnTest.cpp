// A crawling boss that already faces the heading it is to turn to has no direction to turn
// in: the turn ends at once, in its patrol turn and in its aim at the bee alike, instead of
// holding the boss there for good.
#include "BossFixture.h"

namespace {

class BossTurn : public BossFixture {};

TEST_F(BossTurn, ACrawlingBossAlreadyFacingItsHeadingEndsTheTurnAtOnce)
{
    for (int type : {991, 994}) {
        SCOPED_TRACE(type);
        // The heading of the first leg, toward the target straight across at smaller x: a
        // quarter turn, made positive, reckoned as the boss reckons it.
        float across = -1.57079633f;
        across += 2.0f * Pi;
        EnemyObject& o = Boss(type, {0, 0, 200}, across);
        ASSERT_GT(StepUntil([&] { return o.state == EnemyPreparing; }, 50), 0);
        const int turning = StepUntil([&] { return o.state == EnemyActing; }, 50);
        ASSERT_GT(turning, 0) << "held in Prepare";
        EXPECT_LE(turning, 2) << "no patrol turn to make";
        EXPECT_EQ(o.rotation.y, across);
        ASSERT_EQ(o.subPhase, SlugWalking);

        // At the end of the leg it faces the bee straight ahead of it: no aim to turn either.
        o.rotation.y = Pi;
        int frames = StepUntil(
            [&] {
                PlayerPosition = {o.position.x, 25.0f, 100.0f}; // before each frame: where the aim is taken
                return o.subPhase != SlugWalking;
            },
            500);
        ASSERT_GT(frames, 0);
        EXPECT_NE(o.subPhase, SlugTurning);
        EXPECT_EQ(o.rotation.y, Pi);
        EXPECT_GT(StepUntil([] { return !EnemyShots().empty(); }, 30), 0) << "it swells and fires";
        Reset();
    }
}

} // namespace
