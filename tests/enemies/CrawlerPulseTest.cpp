// The crawlers' second part at the top of its swings: the frame that reaches the top of the
// pulse or of the chew turns it and already swings it back, and the chew bites on that frame.
#include "EnemyFixture.h"

#include "world/objects/Flower.h"

namespace {

constexpr int SnailType = 464;
constexpr int CaterpillarType = 478;

class CrawlerSwing : public EnemyFixture {
protected:
    void SetUp() override
    {
        EnemyFixture::SetUp();
        WriteEnemyIni("[EN_SNAIL_01]\nhave=15\ntake=5\neat=10\n[EN_CATERPILLAR_01]\nhave=20\ntake=6\n"
                      "[EN_FLOWER_01]\ngive=12\nhave=100\n");
        UseEveryKindsMesh();
    }
    static EnemyObjectPart& Second(EnemyObject& o) { return o.parts[1]; }
};

TEST_F(CrawlerSwing, ThePulseTurnsAtItsTopAndStepsBackInTheSameFrame)
{
    for (int type : {SnailType, CaterpillarType}) {
        SCOPED_TRACE(type);
        Place(303, {0, 0, 100});
        Place(type, {0, 0, 300}); // a long crawl toward the flower, pulsing all the way
        Populate();
        EnemyObject& o = Object(1);
        ASSERT_GT(StepUntil([&] { return o.state == EnemyActing; }, 300), 0);
        ASSERT_EQ(o.subPhase, 1);
        Second(o).pose.z = 1.39f;
        Second(o).poseRate.z = 1.0f;
        Step(); // up by 0.02 to 1.41, over the top: the rate turns and the pose comes back 0.02
        EXPECT_EQ(Second(o).poseRate.z, -1.0f);
        EXPECT_NEAR(Second(o).pose.z, 1.39f, 1e-5f);
        Step();
        EXPECT_NEAR(Second(o).pose.z, 1.37f, 1e-5f);
        Reset();
    }
}

TEST_F(CrawlerSwing, TheChewBitesAtItsTopAndStepsBackInTheSameFrame)
{
    Place(303, {0, 0, 100}); // capacity 100, honey 50
    Place(SnailType, {0, 0, 115});
    Populate();
    Flower& f = As<Flower>(0);
    EnemyObject& o = Object(1);
    ASSERT_GT(StepUntil([&] { return o.state == EnemyActing && o.subPhase == 0; }, 300), 0);
    ASSERT_EQ(Second(o).poseRate.y, 0.3f);
    const float honey = f.honey;
    Second(o).pose.y = 1.095f;
    Step(); // up by 0.006 to 1.101: a bite, and down by 0.006 in the same frame
    EXPECT_EQ(f.honey, honey - 10.0f);
    EXPECT_EQ(Second(o).poseRate.y, -0.3f);
    EXPECT_NEAR(Second(o).pose.y, 1.095f, 1e-5f);
    Step();
    EXPECT_NEAR(Second(o).pose.y, 1.089f, 1e-5f);
    EXPECT_EQ(f.honey, honey - 10.0f);
}

} // namespace
