// The walking insects: their values by type, the wake-up window, the turn to the bee that
// ends in a volley, the sidestep, the death jump with its bonus and the ZZZ sleep.
#include "EnemyFixture.h"

#include "world/objects/WalkingInsects.h"

namespace {

using V = mathx::Vector3;
constexpr float Pi = 3.14159265f;

// Each have/take pair occurs just once (15/5, 30/8, 20/8, 35/11 and so on), so a type that read
// another's section would show up in the first test. Keep the pairs distinct when adding sections.
const char* const WalkerIni = "[EN_BUG_EARTH_01]\nhave=15\ntake=5\n[EN_BUG_EARTH_04]\nhave=30\ntake=8\n"
                              "[EN_SPIDER_EARTH_01]\nhave=20\ntake=8\n[EN_SPIDER_EARTH_04]\nhave=35\ntake=11\n"
                              "[EN_VODOMER_01]\nhave=15\ntake=6\n[EN_VODOMER_04]\nhave=30\ntake=9\n"
                              "[EN_WATER_BUG_01]\nhave=20\ntake=7\n[EN_WATER_BUG_04]\nhave=35\ntake=10\n";

// One type of each kind.
const int Kinds[] = {486, 502, 524, 350};

class WalkingInsectsTest : public EnemyFixture {
protected:
    void SetUp() override
    {
        EnemyFixture::SetUp();
        // Written before a test places anything, so that the insects it creates find these values
        // and not their defaults.
        WriteEnemyIni(WalkerIni);
        UseEveryKindsMesh();
    }

    // One insect awake and acting: new, Wait, then Prepare (the water beetle until it surfaced).
    EnemyObject& Awake(int typeId, V at = {0, 0, 200})
    {
        Place(typeId, at);
        Populate();
        // Takes the insect just placed to be the first object, so a test that calls this in a loop
        // has to call Reset() before each round.
        EnemyObject& o = Object(0);
        // 100 frames of 0.02 s are 2 s, enough for the water beetle, which spends about one second
        // rising before it acts.
        StepUntil([&] { return o.state == EnemyActing; }, 100);
        // EXPECT and not ASSERT, because ASSERT returns without a value and so can't be used in a
        // function that returns a reference.
        EXPECT_EQ(o.state, EnemyActing);
        return o;
    }
    // For insects only: the cast goes through the object's real class, which has to derive from
    // WalkerLegs as well as from EnemyObject.
    WalkerLegs& Legs(EnemyObject& o) { return *dynamic_cast<WalkerLegs*>(&o); }

    // Directions in the ground plane, as angles from +z toward +x.
    static float FlightYaw(const ShotRecord& s) { return std::atan2(s.velocity.x, s.velocity.z); }
    static float YawTo(V from, V to) { return std::atan2(to.x - from.x, to.z - from.z); }
    // The remainder brings the difference into -Pi..Pi before its size is taken, so angles either
    // side of the half turn count as close: 3.1 and -3.1 differ by 6.2, which becomes about -0.083
    // and gives 0.083. The tests need this because a target heading can lie above Pi while atan2
    // stays within it.
    static float AngleBetween(float a, float b) { return std::fabs(std::remainder(a - b, 2 * Pi)); }

};

TEST_F(WalkingInsectsTest, EachTypeReadsItsOwnSectionAndTakesItsKindsCollisionsAndBox)
{
    const struct {
        int typeId;
        int health, take, mode;
        float raise; // of the world box top
    } cases[] = {
        {486, 15, 5, CollisionSphere, 0}, {489, 30, 8, CollisionSphere, 0},
        {490, 20, 0, CollisionSphere, 0}, {491, 20, 0, CollisionSphere, 0}, // no section
        {502, 20, 8, CollisionBox, 40},   {505, 35, 11, CollisionBox, 40},
        {524, 15, 6, CollisionBox, 40},   {527, 30, 9, CollisionBox, 40},
        {350, 20, 7, CollisionBox, 40},   {353, 35, 10, CollisionBox, 40},
    };
    // Ten insects 30 apart stand from x -135 to 135, in the order of the table, so that Object(i)
    // belongs to cases[i].
    float x = -135;
    for (const auto& c : cases) {
        Place(c.typeId, {x, 0, 100});
        x += 30;
    }
    Populate();
    EXPECT_EQ(LevelStatistics.NumEnemy, 10);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const EnemyObject& o = Object(static_cast<int>(i));
        SCOPED_TRACE(c.typeId);
        EXPECT_EQ(o.parts[0].health, c.health);
        EXPECT_EQ(o.parts[0].take, c.take);
        EXPECT_EQ(o.collisionMode, c.mode);
        EXPECT_EQ(o.hittableCount, 3);
        EXPECT_EQ(o.boundsHigh.y, 22.0f + c.raise);
        EXPECT_EQ(o.parts[0].alive, 1);
        for (int j = 1; j < 3; ++j) {
            EXPECT_EQ(o.parts[j].alive, 0);
            EXPECT_EQ(o.parts[j].visible, 1);
            EXPECT_EQ(o.parts[j].health, 20);
        }
        // The water beetle is drawn under the surface; its bounds keep the placement's height.
        float y = c.typeId <= 353 ? -10.0f : 0.0f;
        // Position and matrices have to agree from the start: the drawn height is -10 for the
        // water beetle in the body and in the legs, while the lower bound stays at 0.
        EXPECT_EQ(o.position.y, y);
        EXPECT_EQ(o.world.m[3][1], y);
        EXPECT_EQ(o.parts[1].world.m[3][1], y);
        EXPECT_EQ(o.boundsLow.y, 0.0f);
    }
}

TEST_F(WalkingInsectsTest, TheyWakeOnlyInsideTheActivationWindow)
{
    // The rows sit on both sides of each tested limit with the scroll at 0: z 300 wakes and 301
    // does not, x 120 does and -121 does not, y 100 does and 101 does not, y -1 does and -2 does
    // not. The limits themselves are inside.
    const struct {
        int typeId;
        V at;
        bool wakes;
    } cases[] = {
        {486, {0, 0, 300}, true},  {486, {0, 0, 301}, false}, {502, {0, 0, -50}, true},
        {502, {120, 0, 100}, true}, {524, {-121, 0, 100}, false}, {486, {0, 100, 100}, true},
        {486, {0, 101, 100}, false}, {502, {0, -1, 100}, true},  {524, {0, -2, 100}, false},
        {350, {0, 0, 100}, true}, // at -10 after its Init, tested from -20
        {350, {0, 50, 300}, true}, {350, {0, 0, 301}, false},
    };
    for (const auto& c : cases)
        Place(c.typeId, c.at);
    Populate();
    // All the insects go through the same two frames: one that is in the window has left Wait by
    // the end of the second, the others are still in it.
    Step(2); // new, then Wait
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << cases[i].typeId << " at " << cases[i].at.x << ", " << cases[i].at.y
                                        << ", " << cases[i].at.z);
        const EnemyObject& o = Object(static_cast<int>(i));
        EXPECT_EQ(o.state, cases[i].wakes ? EnemyPreparing : EnemyWaiting);
        if (cases[i].wakes) {
            // Waking is what gives the legs their starting rate; the angle is still 0 because no
            // swing has begun.
            EXPECT_EQ(Legs(Object(static_cast<int>(i))).swingRate, 10.0f);
            EXPECT_EQ(Legs(Object(static_cast<int>(i))).swingAngle, 0.0f);
        }
    }
}

TEST_F(WalkingInsectsTest, TheWaterBeetleRisesToTheSurfaceInAboutASecond)
{
    Place(350, {0, 0, 100});
    Populate();
    EnemyObject& o = Object(0);
    Step(2);
    ASSERT_EQ(o.state, EnemyPreparing);
    // Half a second brings it from -10 to -5, a rise of 10 per second or 0.2 a frame. The rest
    // takes about 25 frames more, and the range below leaves room for rounding in the summed
    // steps.
    Step(25);
    EXPECT_NEAR(o.position.y, -5.0f, 0.01f);
    EXPECT_EQ(o.world.m[3][1], o.position.y);
    EXPECT_EQ(o.parts[2].world.m[3][1], o.position.y);
    EXPECT_EQ(o.boundsLow.y, 0.0f) << "its bounds do not rise with it";
    int more = StepUntil([&] { return o.state == EnemyActing; }, 100);
    EXPECT_GE(more, 24);
    EXPECT_LE(more, 27);
    // Exactly 0 and not just near it: a sum of 0.2 steps need not end there, so the end of the
    // rise has to set the height.
    EXPECT_EQ(o.position.y, 0.0f);
    // Starting at 1.2 leaves 0.3 s until the 1.5 s at which a turn is due, so the first volley
    // comes sooner after waking than the later ones follow each other.
    EXPECT_FLOAT_EQ(o.timer, 1.2f);
}

TEST_F(WalkingInsectsTest, EachKindTurnsToTheBeeAndFiresItsShotWithItsSounds)
{
    const struct {
        int typeId;
        int turnSound; // -1 none
        int shotType, fireSound;
    } cases[] = {
        {486, SfxBugsLegs, ShotEnemyGun02, SfxEnemyGun02},
        {502, -1, ShotEnemyGun03, SfxEnemyGun03},
        {524, SfxWaterBugsLegs, ShotEnemyGun03, SfxEnemyGun03},
        {350, -1, ShotEnemyGun03, SfxEnemyGun03},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeId);
        Reset();
        PlayerPosition = {50, 25, 0};
        EnemyObject& o = Awake(c.typeId);
        Step(); // the first frame of Act: the strafers set off (the spider with Bugs_Legs)
        // Forgets the leg sound of the spider's sidestep, which would otherwise be counted as a
        // turning sound further down; the spider is expected to turn silently.
        sounds.Clear();
        // The first turn comes 0.3 s after waking.
        int wait = StepUntil([&] { return o.phase == 1; }, 100) + 1;
        EXPECT_GE(wait, 15);
        EXPECT_LE(wait, 16);
        // The heading from where it stands as the turn begins (the strafers have moved).
        const V from = {o.position.x - o.velocity.x * 0.02f, 0, o.position.z};
        // The bee is at z 0 and the insect at 200, hence the -200. For the beetle, which stays at
        // x 0, this is atan(50 / -200), about -0.245; being negative, it asks for a turn at -2.5
        // rad/s.
        const float heading = std::atan((50.0f - from.x) / -200.0f);
        EXPECT_NEAR(o.targetHeading, heading, 1e-5f);
        EXPECT_EQ(o.step, 1);
        EXPECT_EQ(o.angularVelocity.y, -2.5f);
        EXPECT_EQ(Legs(o).swingOn, 1);
        EXPECT_EQ(sounds.Count(SfxBugsLegs), c.turnSound == SfxBugsLegs ? 1 : 0);
        EXPECT_EQ(sounds.Count(SfxWaterBugsLegs), c.turnSound == SfxWaterBugsLegs ? 1 : 0);

        // 0.05 rad a frame, tested before the frame's motion: the yaw reached is past the heading.
        int turning = StepUntil([&] { return o.phase == 0; }, 100);
        // For the beetle 0.245 / 0.05 is 4.9, cut to 4, plus 1: five frames, ending at a yaw of
        // -0.25, just past the heading. A strafer has moved nearer to the bee's x by then and
        // needs a smaller turn.
        EXPECT_EQ(turning, static_cast<int>(-heading / 0.05f) + 1);
        EXPECT_LT(o.rotation.y, heading);
        EXPECT_EQ(o.angularVelocity.y, 0.0f);
        EXPECT_EQ(Legs(o).swingOn, c.typeId == 502 ? 1 : 0) << "off, unless a sidestep starts at once";
        EXPECT_EQ(sounds.Count(c.fireSound), 1);
        std::vector<const ShotRecord*> shots = EnemyShots();
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0]->type, c.shotType);
        // The shot leaves along the yaw reached and not along the exact heading, so it can be off
        // by up to one frame's turn of 0.05; 0.06 allows for that and a little rounding.
        EXPECT_LT(AngleBetween(FlightYaw(*shots[0]), YawTo(from, PlayerPosition)), 0.06f);

        // The next turn starts 1.5 s after this one ended.
        int next = StepUntil([&] { return o.phase == 1; }, 200);
        EXPECT_GE(next, 75);
        EXPECT_LE(next, 76);
    }
}

// A yaw of 0 faces the corridor's start, toward -z. The arc tangent of x over z can't tell a bee
// in front from one behind, so the half turn is added when the bee's z is greater. For a beetle at
// 0, 200 and the bee at 50, 400: atan(50 / 200) is 0.245, and the target becomes about 3.387.
TEST_F(WalkingInsectsTest, TheHeadingGainsAHalfTurnForABeeFartherAlong)
{
    const struct {
        V bee;
    } cases[] = {
        {{50, 25, 0}},
        {{50, 25, 400}}, // beyond it: its back to the corridor's start
        {{-30, 25, 600}},
    };
    for (int typeId : Kinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << typeId << " bee at " << c.bee.x << ", " << c.bee.z);
            Reset();
            EnemyObject& o = Awake(typeId);
            PlayerPosition = c.bee;
            ASSERT_GT(StepUntil([&] { return o.phase == 1; }, 100), 0);
            const V from = {o.position.x - o.velocity.x * 0.02f, 0, o.position.z};
            float heading = std::atan((c.bee.x - from.x) / (c.bee.z - from.z));
            EXPECT_NEAR(o.targetHeading, c.bee.z > from.z ? heading + Pi : heading, 1e-5f);
            // A turn of 3.387 at 0.05 a frame takes some 68 frames, so the limit is well above the
            // few frames of a small turn.
            ASSERT_GT(StepUntil([&] { return o.phase == 0; }, 200), 0) << "the turn ends";
            std::vector<const ShotRecord*> shots = EnemyShots();
            ASSERT_EQ(shots.size(), 1u);
            EXPECT_LT(AngleBetween(FlightYaw(*shots[0]), YawTo(from, c.bee)), 0.06f);
        }
    }
}

TEST_F(WalkingInsectsTest, WithTheBeeExactlyAboveItABeetleKeepsItsYawAndStillFires)
{
    // High enough that the spheres do not touch; x and z exactly the beetle's.
    EnemyObject& o = Awake(486, {30, 0, 200});
    // A yaw other than 0 lets the test tell "kept as it was" from "set to 0".
    o.rotation.y = 0.4f;
    PlayerPosition = {30, 70, 200};
    ASSERT_GT(StepUntil([&] { return o.phase == 1; }, 100), 0);
    EXPECT_EQ(o.state, EnemyActing) << "not touched";
    EXPECT_EQ(o.targetHeading, 0.4f);
    EXPECT_EQ(StepUntil([&] { return o.phase == 0; }, 100), 1) << "nothing to turn: it fires next frame";
    std::vector<const ShotRecord*> shots = EnemyShots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(Finite(shots[0]->velocity));
    EXPECT_TRUE(Finite(o.rotation));
    // A yaw that was not a number would spread into the sine and cosine entries of the legs'
    // matrices, so these are checked too.
    for (int r = 0; r < 4; ++r)
        EXPECT_TRUE(std::isfinite(o.parts[1].world.m[r][0] + o.parts[1].world.m[r][2]));
}

TEST_F(WalkingInsectsTest, PastTheGateTheyFireNoMoreButTheSidestepGoesOn)
{
    // What counts is the insect's z less the scroll, and it has to be greater than the gate: for
    // the beetle 200 - 129 = 71 still fires and 200 - 130 = 70 does not; for the others 41 fires
    // and 40 does not.
    const struct {
        int typeId;
        float scrollZ; // the insect stands at z 200
        bool turns;
    } cases[] = {
        {486, 129, true}, {486, 130, false}, // the beetle's gate is 70
        {502, 159, true}, {502, 160, false}, // the others' 40
        {524, 160, false}, {350, 159, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typeId << " scroll " << c.scrollZ);
        Reset();
        ScrollPosition.z = c.scrollZ;
        PlayerPosition = {60, 25, 0};
        EnemyObject& o = Awake(c.typeId);
        float movedFrom = o.position.x;
        // The first turn is due 0.3 s after waking, so 5 s without a shot means that the gate held
        // it back and not that it was still to come.
        Step(250); // 5 s
        EXPECT_EQ(EnemyShots().empty(), !c.turns);
        if (c.typeId != 486) {
            EXPECT_GT(o.position.x, movedFrom + 30.0f) << "it sidesteps toward the bee";
        } else {
            EXPECT_EQ(o.position.x, movedFrom) << "the beetle never sidesteps";
        }
    }
    ScrollPosition.z = 0;
}

TEST_F(WalkingInsectsTest, TheSidestepLastsTheDistanceTimesAFortiethAtTheKindsSpeed)
{
    const struct {
        int typeId;
        float speed;
    } cases[] = {{502, 50}, {524, 50}, {350, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeId);
        Reset();
        // 200 - 170 leaves 30, below the gate of 40 these three kinds share.
        ScrollPosition.z = 170; // within the gate: no turn interrupts the sidestep
        PlayerPosition = {-40, 25, 0};
        sounds.Clear();
        EnemyObject& o = Awake(c.typeId);
        Step();
        EXPECT_EQ(o.subPhase, 1);
        EXPECT_EQ(o.velocity.x, -c.speed);
        // The time depends on the distance alone, 40 * 0.025 = 1 s or 50 frames, whatever the
        // speed. The spider therefore travels 50 and passes the bee at -40, while the water beetle
        // travels 20 and stops halfway.
        EXPECT_FLOAT_EQ(o.moveTimer, 40.0f * 0.025f);
        EXPECT_EQ(Legs(o).swingOn, c.typeId == 502 ? 1 : 0);
        EXPECT_EQ(sounds.Count(SfxBugsLegs), c.typeId == 502 ? 1 : 0);
        int frames = StepUntil([&] { return o.subPhase == 0; }, 200);
        EXPECT_GE(frames, 50);
        EXPECT_LE(frames, 51);
        EXPECT_EQ(o.velocity.x, 0.0f);
        // At 50 it overshoots the bee's x, at 20 it covers half the way.
        EXPECT_NEAR(o.position.x, -c.speed * 1.0f, c.speed * 0.03f);

        // With the bee exactly in line: toward +x one frame, stopped the next, off again after.
        PlayerPosition.x = o.position.x;
        Step();
        EXPECT_EQ(o.velocity.x, c.speed);
        Step();
        EXPECT_EQ(o.velocity.x, 0.0f);
        Step();
        EXPECT_EQ(o.velocity.x, -c.speed) << "back toward the bee's x";
    }
    ScrollPosition.z = 0;
}

TEST_F(WalkingInsectsTest, ShotOffTheyJumpFallLandWithABonusAndSleep)
{
    // The times fit a fall of 300 per second squared from the speeds noted in the rows: at 100
    // upward, 100 * 0.71 - 150 * 0.71 * 0.71 is about -4.6 after 0.71 s, and the next frame is
    // below -5.
    const struct {
        int typeId;
        float landing;  // seconds
        float tumble;   // radians about z at the landing
        float landedY;  // the height at the landing
    } cases[] = {
        {486, 1.25f, 3.9f, 15}, // up at 200, stopping below 15
        {502, 1.25f, 3.9f, 15},
        {524, 0.71f, 0.0f, -5}, // up at 100, no tumble, below -5
        {350, 1.03f, 2.66f, -5}, // up at 150
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeId);
        Reset();
        EnemyObject& o = Awake(c.typeId);
        Kill(o, 12);
        EXPECT_EQ(WorkingPlayerState.kills, 1);
        EXPECT_EQ(LevelStatistics.NumSleepEnemy, 1);
        EXPECT_EQ(o.collisionChecks, 0);
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(o.parts[j].alive, 0);
            EXPECT_EQ(o.parts[j].visible, 1) << "body and legs stay drawn";
        }
        int frames = StepUntil([&] { return o.state == EnemyBeaten; }, 200) + 1;
        EXPECT_NEAR(frames * 0.02f, c.landing, 0.05f);
        EXPECT_NEAR(o.rotation.z, c.tumble, 0.15f);
        EXPECT_LT(o.position.y, c.landedY);
        // The height is not set back to the landing line, so the insect rests wherever its last
        // frame took it. The fastest fall here is about 175 per second, 3.5 a frame, which 6
        // covers.
        EXPECT_GT(o.position.y, c.landedY - 6.0f);
        EXPECT_EQ(o.velocity.y, 0.0f);
        EXPECT_EQ(o.angularVelocity.z, 0.0f);
        EXPECT_EQ(LevelStatistics.NumBonus, 1) << "a cartridge bonus is offered at the landing";
        // Still 1: the insect was counted as asleep when it was shot, and the landing must not
        // count it again.
        EXPECT_EQ(LevelStatistics.NumSleepEnemy, 1);
        for (const BonusRecord& b : BonusSistem::records) {
            if (b.kind != BonusFree) {
                EXPECT_EQ(b.kind, BonusCartridges);
                EXPECT_EQ(b.position.y, 22.0f + 5.0f) << "at the body's box top + 5, whatever its own height";
            }
        }
    }
}

TEST_F(WalkingInsectsTest, ASpiderKilledInMidSidestepSlidesOnUntilItLands)
{
    ScrollPosition.z = 170;
    // A bee 140 away makes the sidestep last 140 * 0.025 = 3.5 s, longer than the 0.1 s stepped
    // here and the 1.25 s of the jump together, so it can't run out before the landing.
    PlayerPosition = {-140, 25, 0};
    EnemyObject& o = Awake(502);
    Step(5);
    ASSERT_EQ(o.velocity.x, -50.0f);
    float x = o.position.x;
    Kill(o, 12);
    StepUntil([&] { return o.state == EnemyBeaten; }, 200);
    EXPECT_NEAR(o.position.x, x - 50.0f * 1.25f, 3.0f);
    EXPECT_EQ(o.velocity.x, -50.0f) << "sleep moves nothing, but nothing stopped the slide";
    float slept = o.position.x;
    // The speed left over would carry the spider 20 units in these 20 frames if the sleep applied
    // it.
    Step(20);
    EXPECT_EQ(o.position.x, slept);
    ScrollPosition.z = 0;
}

TEST_F(WalkingInsectsTest, TheSleepShowsAZzzAtOnceThenEveryOneAndAHalfSecondsSnoringOnce)
{
    EnemyObject& o = Awake(486);
    Kill(o, 12);
    StepUntil([&] { return o.state == EnemyBeaten; }, 200);
    sounds.Clear();
    EXPECT_EQ(ParticlesInCells(16, 18), 0);
    Step();
    EXPECT_EQ(ParticlesInCells(16, 18), 1);
    EXPECT_EQ(sounds.Count(SfxEnemyZZZ), 1);
    // 75 frames would be exactly 1.5 s; one more makes sure that the interval is over despite
    // rounding. The counts 2 and 3 also need the earlier particles to be still in use.
    Step(76); // 1.52 s
    EXPECT_EQ(ParticlesInCells(16, 18), 2);
    Step(76);
    EXPECT_EQ(ParticlesInCells(16, 18), 3);
    EXPECT_EQ(sounds.Count(SfxEnemyZZZ), 1) << "the snore plays once in the insect's life";
    for (const ParticleRecord& p : ParticleSystem::records) {
        if (p.used == 1 && p.cell >= 16) {
            EXPECT_LE(std::fabs(p.position.x - o.position.x), 5.0f);
        }
    }
}

TEST_F(WalkingInsectsTest, TheLegsSwingInOppositeSensesAboutTheOrigin)
{
    ScrollPosition.z = 170;
    PlayerPosition = {-140, 25, 0};
    EnemyObject& o = Awake(502); // the spider swings its legs while it sidesteps
    // 0.6 s into a sidestep of 3.5 s, so the legs are still swinging. Either sense may be under
    // way, hence the sizes only below.
    Step(30);
    WalkerLegs& legs = Legs(o);
    ASSERT_EQ(legs.swingOn, 1);
    EXPECT_LE(std::fabs(legs.swingAngle), 0.3f);
    EXPECT_EQ(std::fabs(legs.swingRate), 45.0f);
    // A point on leg 1 turns by +angle about the insect's origin, on leg 2 by -angle.
    V p1 = mathx::Vec3TransformCoord({10, 0, 0}, o.parts[1].world);
    V p2 = mathx::Vec3TransformCoord({10, 0, 0}, o.parts[2].world);
    // The swing is applied first, in the insect's own space, and its world matrix after it. The
    // other way round, the legs would circle the world's origin instead of the insect's.
    V r1 = mathx::Vec3TransformCoord(mathx::Vec3TransformCoord({10, 0, 0}, mathx::RotationY(legs.swingAngle)), o.world);
    V r2 = mathx::Vec3TransformCoord(mathx::Vec3TransformCoord({10, 0, 0}, mathx::RotationY(-legs.swingAngle)), o.world);
    EXPECT_NEAR(p1.x, r1.x, 1e-4f);
    EXPECT_NEAR(p1.z, r1.z, 1e-4f);
    EXPECT_NEAR(p2.x, r2.x, 1e-4f);
    EXPECT_NEAR(p2.z, r2.z, 1e-4f);
    EXPECT_EQ(o.parts[0].world.m[3][0], o.position.x);
    ScrollPosition.z = 0;
}

// For a point at 10, -10 the result is -Pi / 4 and not the 3 * Pi / 4 of atan2: the half turn is
// no part of this function. With no distance in x or z the quotient would be 0 / 0, so the last
// argument, the present yaw, comes back unchanged; here that is 0.7.
TEST(HeadingTo, IsTheArcTangentAndAQuarterTurnStraightAcrossButNeverNaN)
{
    const struct {
        float px, pz, expected;
    } cases[] = {
        {10, 10, Pi / 4}, {-10, 10, -Pi / 4}, {10, -10, -Pi / 4}, {10, 0, Pi / 2}, {-10, 0, -Pi / 2},
        {0, 10, 0},       {0, 0, 0.7f}, // the point right there: what it was
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(HeadingTo(0, 0, c.px, c.pz, 0.7f), c.expected) << c.px << ", " << c.pz;
}

} // namespace
