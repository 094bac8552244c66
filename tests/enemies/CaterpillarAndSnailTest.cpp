// The crawlers: their values by type, the flower they choose, the turn and the crawl toward it,
// the snail's bites, the caterpillar's volleys, the shrinking death and the sleep.
#include "EnemyFixture.h"

#include "world/objects/CaterpillarAndSnail.h"
#include "world/objects/Flower.h"

namespace {

using V = mathx::Vector3;
constexpr float Pi = 3.14159265f;

// The _01 and _06 sections hold different values, so a type that read the wrong one would show up
// in the first test. The flower's capacity of 100 turns a snail's eat percentage straight into
// honey: eat=10 takes 10 a bite.
const char* const CrawlerIni = "[EN_SNAIL_01]\nhave=15\ntake=5\neat=10\n[EN_SNAIL_06]\nhave=40\ntake=10\neat=25\n"
                               "[EN_CATERPILLAR_01]\nhave=20\ntake=6\n[EN_CATERPILLAR_06]\nhave=40\ntake=11\n"
                               "[EN_FLOWER_01]\ngive=12\nhave=100\n";

constexpr int SnailType = 464;
constexpr int CaterpillarType = 478;

// Objects are reached by the order of their Place calls: the first one placed before Populate is
// Object(0). A test that runs several cases must call Reset between them, because Place appends to
// the cell's record.
class CrawlerTest : public EnemyFixture {
protected:
    void SetUp() override
    {
        EnemyFixture::SetUp();
        WriteEnemyIni(CrawlerIni);
        UseEveryKindsMesh();
    }
    // Height is left out, as the crawlers measure their way to a flower on the ground plane.
    static float GroundDistance(const EnemyObject& a, const EnemyObject& b)
    {
        return std::hypot(a.position.x - b.position.x, a.position.z - b.position.z);
    }
    // Part 1 is the one that pulses along z during the crawl and chews along y. Its pose is a
    // scale that rests at 1, and poseRate is the change of that scale per second.
    static EnemyObjectPart& Second(EnemyObject& o) { return o.parts[1]; }
    // Until the crawl is over (state 3 and subPhase no longer 1).
    int UntilArrived(EnemyObject& o, int limit = 1000)
    {
        // The count covers any turn still to be made as well as the crawl. At least one frame runs
        // even if the crawler has already arrived, and -1 means the limit ran out, so callers
        // check for a result above 0.
        return StepUntil([&] { return o.state == EnemyActing && o.subPhase != 1; }, limit);
    }
};

TEST_F(CrawlerTest, EachTypeReadsItsSectionAndGetsTheCrawlersBoxes)
{
    const struct {
        int typeId;
        int health, take;
        float eat; // snails only
    } cases[] = {{464, 15, 5, 10}, {469, 40, 10, 25}, {478, 20, 6, 0}, {483, 40, 11, 0}};
    float x = -90;
    for (const auto& c : cases) {
        // The yaw of 0.4 keeps the world matrix away from identity, so comparing the part's matrix
        // with the object's below means something. The boxes are still expected along the axes,
        // unturned.
        Place(c.typeId, {x, 0, 100}, 0.4f);
        x += 60;
    }
    Populate();
    EXPECT_EQ(LevelStatistics.NumEnemy, 4);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EnemyObject& o = Object(static_cast<int>(i));
        SCOPED_TRACE(c.typeId);
        EXPECT_EQ(o.parts[0].health, c.health);
        EXPECT_EQ(o.parts[0].take, c.take);
        if (c.typeId < 470) {
            EXPECT_EQ(As<Snail>(static_cast<int>(i)).eatPercent, c.eat);
        } else {
            EXPECT_NE(dynamic_cast<Caterpillar*>(&o), nullptr);
        }
        EXPECT_EQ(o.collisionMode, CollisionBox);
        EXPECT_EQ(o.hittableCount, 2);
        // Both parts count as hittable, but only the body starts alive; the second is merely
        // visible.
        EXPECT_EQ(o.parts[0].alive, 1);
        EXPECT_EQ(o.parts[1].alive, 0);
        EXPECT_EQ(o.parts[1].visible, 1);
        // The world box grows 20 up and 5 each side; the body's box is 20 x 20 around it.
        EXPECT_EQ(o.boundsHigh.y, 14.0f + 20.0f);
        EXPECT_EQ(o.boundsLow.x, o.position.x - 8.0f - 5.0f);
        EXPECT_EQ(o.boundsHigh.x, o.position.x + 8.0f + 5.0f);
        EXPECT_EQ(o.parts[0].boxLow.x, -10.0f);
        EXPECT_EQ(o.parts[0].boxHigh.z, 10.0f);
        // The body keeps its model's height of 12, while its sides are replaced: x goes from 8 out
        // to 10 and z from 15 in to 10.
        EXPECT_EQ(o.parts[0].boxHigh.y, 12.0f);
        EXPECT_EQ(Second(o).pose.x + Second(o).pose.y + Second(o).pose.z, 3.0f);
        EXPECT_EQ(o.parts[0].world.m[3][2], 100.0f);
        EXPECT_FLOAT_EQ(o.parts[1].world.m[0][0], o.world.m[0][0]);
    }
}

TEST_F(CrawlerTest, ItChoosesTheNearestFlowerOfItsCellTheFirstOfEquallyNearOnes)
{
    const struct {
        V flowers[3];
        int chosen; // index in the cell's objects (the crawler is object 0)
    } cases[] = {
        {{{0, 0, 120}, {0, 0, 150}, {60, 0, 200}}, 2}, // 80, 50 and 60 away
        {{{-40, 0, 200}, {40, 0, 200}, {0, 0, 300}}, 1}, // 40, 40, 100: the first of the two
        {{{0, 0, 250}, {0, 0, 150}, {50, 0, 200}}, 1}, // all 50 away
    };
    for (int typeId : {SnailType, CaterpillarType})
        for (const auto& c : cases) {
            Reset();
            Place(typeId, {0, 0, 200});
            for (const V& f : c.flowers)
                Place(303, f);
            Place(486, {0, 0, 205}); // nearer, but not a flower
            Populate();
            // The first frame takes the new object into Wait and the second lets it wake and
            // choose. One more frame would run Prepare and could already change the state.
            Step(2);
            EnemyObject& o = Object(0);
            EXPECT_EQ(o.state, EnemyPreparing);
            // Crawlers keep the index of their chosen flower in shotCount, and -1 there means none
            // was found.
            EXPECT_EQ(o.shotCount, c.chosen);
            EXPECT_FLOAT_EQ(o.targetDistance, GroundDistance(o, Object(c.chosen)));
        }
}

TEST_F(CrawlerTest, TheyWakeWithinTheirOwnReach)
{
    // The limits are inclusive: a snail wakes at 300 and a caterpillar at 320, and one unit more
    // leaves either waiting. The bee stands at z -1000, so these are not distances from it. The
    // last two placements are near enough in z but too far to the side or too high.
    Place(SnailType, {0, 0, 300});
    Place(SnailType, {0, 0, 301});
    Place(CaterpillarType, {0, 0, 320});
    Place(CaterpillarType, {0, 0, 321});
    Place(CaterpillarType, {121, 0, 100});
    Place(SnailType, {0, 101, 100});
    Populate();
    Step(2);
    const int expected[] = {EnemyPreparing, EnemyWaiting, EnemyPreparing, EnemyWaiting, EnemyWaiting, EnemyWaiting};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Object(i).state, expected[i]) << "object " << i;
    EXPECT_EQ(Object(0).shotCount, -1) << "no flower in the cell";
}

TEST_F(CrawlerTest, WithoutAFlowerItNeverLeavesPrepareAndRestartsItsCrawlSoundEveryFrame)
{
    for (int typeId : {SnailType, CaterpillarType}) {
        Reset();
        // The bee is brought close so that the absence of shots comes from the missing flower and
        // not from a target out of reach.
        PlayerPosition = {30, 25, 100};
        Place(typeId, {0, 0, 200}, 1.0f);
        Populate();
        Step(2);
        sounds.Clear();
        EnemyObject& o = Object(0);
        Step(200);
        EXPECT_EQ(o.state, EnemyPreparing);
        EXPECT_EQ(o.position.z, 200.0f);
        EXPECT_EQ(o.rotation.y, 1.0f);
        EXPECT_EQ(sounds.Count(SfxSlugMove), 200);
        EXPECT_TRUE(EnemyShots().empty());
    }
}

TEST_F(CrawlerTest, ItTurnsTowardItsFlowerAtTwiceItsRateAndStopsItsOwnDistanceShort)
{
    // The snail rows fit a travel of |distance - 15|: from 10 away it moves 5 and ends 5 short,
    // from 5 away it moves 10 and ends 5 beyond. The caterpillar covers half of what exceeds 25:
    // from 45 it moves 10 and ends 35 short.
    const struct {
        int typeId;
        float distance; // the flower straight behind it on level ground
        float endsAt;   // from the flower, signed: negative beyond it
    } cases[] = {
        {SnailType, 100, 15},       {SnailType, 10, 5},  {SnailType, 5, -5},
        {CaterpillarType, 125, 75}, // 25 + (125 - 25) / 2
        {CaterpillarType, 45, 35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typeId << " at " << c.distance);
        Reset();
        Place(c.typeId, {0, 0, 200});
        Place(303, {0, 0, 200 - c.distance});
        Populate();
        EnemyObject& o = Object(0);
        EnemyObject& f = Object(1);
        Step(2);
        ASSERT_EQ(o.state, EnemyPreparing);
        Step();
        EXPECT_NEAR(o.targetHeading, Pi, 1e-6f);
        EXPECT_EQ(o.angularVelocity.y, 0.9f);
        // Turned by the rate and again by the motion step: pi at 1.8 rad/s.
        int turning = StepUntil([&] { return o.state == EnemyActing; }, 200) + 1;
        // Pi / 1.8 is about 1.75 s, or 87 to 88 frames. The 1 added above is the single Step that
        // had already begun the turn.
        EXPECT_NEAR(turning * 0.02f, Pi / 1.8f, 0.03f);
        // The turn goes in steps of 0.036 rad and ends once the heading is passed, so the yaw
        // overshoots a little. The velocity must come from the direction to the flower instead:
        // taken from the yaw it would miss -20 by more than the tolerance, and x would drift from
        // 0.
        EXPECT_GT(o.rotation.y, Pi);
        EXPECT_EQ(o.angularVelocity.y, 0.0f);
        EXPECT_NEAR(o.velocity.z, -20.0f, 1e-4f);
        EXPECT_EQ(o.velocity.y, 0.0f);
        ASSERT_GT(UntilArrived(o), 0);
        // One frame of crawl covers 20 * 0.02 = 0.4, so the stop can be late by almost that much.
        EXPECT_NEAR(o.position.z - f.position.z, c.endsAt, 0.5f);
        EXPECT_EQ(o.velocity.z, 0.0f);
        EXPECT_EQ(o.position.x, 0.0f);
    }
}

TEST_F(CrawlerTest, ACrawlerAlreadyFacingItsFlowerOrStandingOnItGoesOnAtOnce)
{
    const struct {
        int typeId;
        V flower;
        bool arrives; // at once: it stands on it
    } cases[] = {
        {SnailType, {0, 0, 250}, false}, // straight ahead along +z with yaw 0
        {CaterpillarType, {0, 0, 250}, false},
        {SnailType, {0, 0, 150}, true},
        {CaterpillarType, {0, 0, 150}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typeId << " flower at z " << c.flower.z);
        Reset();
        Place(c.typeId, {0, 0, 150});
        Place(303, c.flower);
        Populate();
        EnemyObject& o = Object(0);
        Step(3); // new, Wait, the first frame of Prepare
        EXPECT_EQ(o.state, EnemyActing) << "no turn to make: it sets off in the same frame";
        EXPECT_EQ(o.rotation.y, 0.0f);
        // On top of the flower the distance is 0, and dividing by it to get a direction would give
        // NaN, which would then spread into the position.
        EXPECT_TRUE(Finite(o.velocity));
        EXPECT_EQ(o.velocity.z, c.arrives ? 0.0f : 20.0f);
        // The bee straight ahead of a caterpillar that faces +z: its aim needs no turn either.
        PlayerPosition = {0, 25, 600};
        Step();
        if (c.arrives) {
            EXPECT_NE(o.subPhase, 1) << "arrived";
            EXPECT_EQ(o.position.z, 150.0f);
            if (c.typeId == CaterpillarType) {
                EXPECT_EQ(o.subPhase, 3) << "aimed at once";
                EXPECT_EQ(StepUntil([] { return !EnemyShots().empty(); }, 20), 6) << "swelled and spat";
            }
        }
        // 8 seconds are enough for the farther cases too: the snail needs 85 / 20 = 4.25 s to
        // arrive and the caterpillar 37.5 / 20, about 1.9 s, which leaves time to bite or spit.
        Step(400);
        EXPECT_TRUE(Finite(o.position));
        EXPECT_TRUE(std::isfinite(o.rotation.y));
        if (c.typeId == SnailType) {
            EXPECT_LT(Object(1).honey, 50.0f) << "it chews";
        } else {
            EXPECT_FALSE(EnemyShots().empty()) << "it spits";
        }
    }
}

TEST_F(CrawlerTest, TheSnailBitesItsShareOfTheCapacityEveryTwoThirdsOfASecondUntilTheFlowerWithers)
{
    Place(303, {0, 0, 100}); // capacity 100, honey 50
    Place(SnailType, {0, 0, 115}); // 15 away: no crawl left once it faces it
    Populate();
    Flower& f = As<Flower>(0);
    EnemyObject& o = Object(1);
    ASSERT_GT(UntilArrived(o), 0);
    EXPECT_EQ(Second(o).poseRate.y, 0.3f);
    EXPECT_EQ(Second(o).poseRate.z, 0.0f) << "the pulse freezes where it is";
    std::vector<int> biteFrames;
    std::vector<float> honeyAfter;
    int frame = 0;
    float last = f.honey;
    // The limit of 600 frames only stops a loop that would never end; six bites take about 4 of
    // its 12 seconds.
    while (frame < 600 && f.hasNectar == 1) {
        Step();
        ++frame;
        if (f.honey != last) {
            biteFrames.push_back(frame);
            honeyAfter.push_back(f.honey);
            last = f.honey;
            if (f.honey == 0.0f) {
                EXPECT_EQ(f.honeyFill, 0.0f);
                EXPECT_EQ(f.state, EnemyActing) << "exactly 0 still stands";
            }
        }
    }
    // Each bite is 10 percent of the capacity of 100, not of the honey left, which would make the
    // first bite 5. The flower withers only below 0, so the 50 it starts with lasts six bites, not
    // five.
    const std::vector<float> expected{40, 30, 20, 10, 0, -10};
    ASSERT_EQ(honeyAfter.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(honeyAfter[i], expected[i]) << "bite " << i + 1;
    EXPECT_EQ(f.honeyFill, 0.0f) << "the bite never lets the fill fall below 0";
    // A bite falls at the top of the chew. The interval fits a swing of 0.1 down and 0.1 up at 0.3
    // per second: 0.2 / 0.3 = 0.67 s, about 33 frames.
    for (size_t i = 1; i < biteFrames.size(); ++i)
        EXPECT_NEAR((biteFrames[i] - biteFrames[i - 1]) * 0.02f, 2.0f / 3.0f, 0.03f);
    Step();
    EXPECT_GE(f.state, EnemyDying);
    EXPECT_EQ(LevelStatistics.NumDeadFlower, 1);
    // Frozen in mid-chew.
    float chew = Second(o).pose.y;
    Step(50);
    EXPECT_EQ(Second(o).pose.y, chew);
    EXPECT_EQ(f.honey, -10.0f);
}

TEST_F(CrawlerTest, ACollectedFlowerIsNeverEatenAndTheSnailCrawlsToItRigid)
{
    Place(303, {0, 0, 100});
    Place(SnailType, {0, 0, 200});
    Place(CaterpillarType, {60, 0, 200});
    Populate();
    Flower& f = As<Flower>(0);
    EnemyObject& snail = Object(1);
    EnemyObject& caterpillar = Object(2);
    // Both crawlers must choose the flower before the bee empties it, since the test is about a
    // target that loses its nectar afterwards.
    Step(2);
    PlayerPosition = {0, 20, 100};
    Step();
    ASSERT_EQ(f.hasNectar, 0);
    PlayerPosition = {0, 25, -1000};
    StepUntil([&] { return snail.state == EnemyActing; }, 300);
    const float setOff = Second(snail).pose.z;
    // One second of crawl covers 20 of the snail's 85 units, so it is still on its way when
    // checked.
    Step(50);
    EXPECT_EQ(snail.subPhase, 1);
    EXPECT_EQ(Second(snail).pose.z, setOff) << "no pulse toward a flower without nectar";
    EXPECT_GT(Second(caterpillar).pose.z, 1.0f) << "the caterpillar's pulses in any case";
    UntilArrived(snail);
    Step(200);
    EXPECT_EQ(f.honey, 50.0f);
    EXPECT_EQ(Second(snail).pose.y, 1.0f);
}

TEST_F(CrawlerTest, TheCaterpillarAimsAtTheBeeSwellsAndSpitsFromEachMuzzle)
{
    Place(303, {0, 0, 100});
    Place(CaterpillarType, {0, 0, 130});
    Populate();
    EnemyObject& o = Object(1);
    PlayerPosition = {-60, 25, 20};
    ASSERT_GT(StepUntil([&] { return o.state == EnemyActing; }, 300), 0);
    sounds.Clear();
    ASSERT_GT(StepUntil([&] { return o.subPhase == 3; }, 300), 0);
    // Turned toward the bee: its +z side faces it.
    float toBee = Pi + std::atan((-60.0f - o.position.x) / (20.0f - o.position.z));
    // The bee lies at a smaller z than the crawler, so the heading is pi plus the arctangent of dx
    // / dz, here about 3.65.
    EXPECT_NEAR(o.targetHeading, toBee, 1e-4f);
    int swelling = StepUntil([&] { return !EnemyShots().empty(); }, 100);
    EXPECT_NEAR(swelling * 0.02f, 0.125f, 0.03f);
    std::vector<const ShotRecord*> shots = EnemyShots();
    ASSERT_EQ(shots.size(), 2u) << "one from each key-4 muzzle";
    EXPECT_EQ(sounds.Count(SfxEnemyGun02), 2);
    for (const ShotRecord* s : shots) {
        EXPECT_EQ(s->type, ShotEnemyGun02);
        float flight = std::atan2(s->velocity.x, s->velocity.z);
        float wanted = std::atan2(PlayerPosition.x - o.position.x, PlayerPosition.z - o.position.z);
        // The remainder brings the difference into -pi to pi, so two equal directions written a
        // full turn apart still match. Both shots take the direction from the object's position
        // and not from their own muzzle, so they fly parallel.
        EXPECT_NEAR(std::remainder(flight - wanted, 2 * Pi), 0.0f, 1e-3f) << "aimed from where it stands";
    }
    // The body stays turned toward the flower; the swelling part follows the aim.
    EXPECT_NE(o.parts[0].world.m[0][0], o.world.m[0][0]);
    EXPECT_EQ(o.parts[0].world.m[3][2], o.position.z);

    // Shrink, aim again at once, and the next volley; a full enemy pool takes none.
    for (int s = PlayerShotSlots; s < ShotSlotCount; ++s)
        ShotSystem::records[s].used = 1;
    sounds.Clear();
    ASSERT_GT(StepUntil([&] { return o.subPhase == 0; }, 300), 0);
    ASSERT_GT(StepUntil([&] { return o.subPhase == 4; }, 300), 0);
    // The sound is played for each muzzle even though no slot was free to take its shot.
    EXPECT_EQ(sounds.Count(SfxEnemyGun02), 2);
    // These are the slots marked as used above; the volley neither added to them nor freed one.
    EXPECT_EQ(EnemyShots().size(), 32u);
}

TEST_F(CrawlerTest, ShotOffItDropsItsBonusAtOnceShrinksAndSleeps)
{
    const struct {
        int typeId;
        int framesToFirstZzz; // after the last frame of Die
    } cases[] = {{SnailType, 1}, {CaterpillarType, 26}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeId);
        Reset();
        Place(303, {0, 0, 100});
        Place(c.typeId, {0, 0, 160});
        Populate();
        EnemyObject& o = Object(1);
        StepUntil([&] { return o.state == EnemyActing; }, 300);
        // The crawl has to stretch part 1 first, because the length of the shrinking is measured
        // from that stretch.
        Step(10); // crawling, its part 1 stretched
        float stretch = Second(o).pose.z;
        EXPECT_GT(stretch, 1.0f);
        // A height of 6 is the middle of the body's box, which reaches from 0 to 12.
        Kill(o, 6);
        EXPECT_EQ(LevelStatistics.NumBonus, 1) << "the bonus comes before the shrinking";
        EXPECT_EQ(LevelStatistics.NumSleepEnemy, 1);
        EXPECT_EQ(WorkingPlayerState.kills, 1);
        EXPECT_EQ(o.parts[0].alive + o.parts[1].alive, 0);
        EXPECT_EQ(o.parts[0].visible + o.parts[1].visible, 2);
        V at = o.position;
        int frames = StepUntil([&] { return o.state == EnemyBeaten; }, 100) + 1;
        // The part shrinks by 3 per second down to 0.7: from a stretch of 1.2 that takes 0.5 / 3 =
        // 0.17 s, about 8 frames. Kill has already run one frame, hence the 1 added.
        EXPECT_NEAR(frames * 0.02f, (stretch - 0.7f) / 3.0f, 0.03f);
        EXPECT_LE(Second(o).pose.z, 0.7f);
        EXPECT_EQ(o.position.z, at.z) << "a dying crawler does not move";
        int zzz = StepUntil([] { return ParticlesInCells(16, 18) > 0; }, 100);
        EXPECT_NEAR(zzz, c.framesToFirstZzz, 1);
        EXPECT_EQ(sounds.Count(SfxEnemyZZZ), 1);
        // The sleeper was counted when it was shot off, and falling asleep must not count it
        // again.
        EXPECT_EQ(LevelStatistics.NumSleepEnemy, 1);
        for (const BonusRecord& b : BonusSistem::records) {
            if (b.kind != BonusFree) {
                // 12 is the top of the body's box, and the bonus appears 5 above it.
                EXPECT_EQ(b.position.y, 12.0f + 5.0f);
            }
        }
    }
}

} // namespace
