// A winged boss placed below its hover height is stood on the ground before it wakes: its own
// matrix and those of its body and left wing are lifted, the right wing keeps the placement's.
#include "BossFixture.h"

namespace {

class WingedBossOnTheGround : public BossFixture {};

TEST_F(WingedBossOnTheGround, TheBodyAndLeftWingAreLiftedTheRightWingStaysWherePlaced)
{
    const struct {
        int type;
        float y;
        bool lifted;
    } cases[] = {
        {993, 0, true},
        {995, 0, true},
        {993, 12, true},
        {995, 60, false}, // above its height: nothing is moved
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(c.y));
        EnemyObject& o = Boss(c.type, {0, c.y, 350}); // beyond the reach of its wake-up
        Step();
        ASSERT_EQ(o.state, EnemyWaiting);
        const float stand = c.lifted ? c.y - o.parts[0].boxLow.y + 0.5f : c.y;
        EXPECT_FLOAT_EQ(o.position.y, stand);
        EXPECT_FLOAT_EQ(o.world.m[3][1], stand);
        EXPECT_FLOAT_EQ(o.parts[0].world.m[3][1], stand);
        EXPECT_FLOAT_EQ(o.parts[1].world.m[3][1], stand);
        EXPECT_FLOAT_EQ(o.parts[2].world.m[3][1], c.y);
        Step(3);
        ASSERT_EQ(o.state, EnemyWaiting);
        EXPECT_FLOAT_EQ(o.parts[2].world.m[3][1], c.y) << "nothing moves it while the boss waits";
        Reset();
    }
}

} // namespace
