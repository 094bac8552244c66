// The props on generated models (the ones the level tables hold no model for borrow one):
// breaking when shot or touched, with pieces that stand still for a frame, then fly, spin or
// not, land and leave blob shadows that are given back; the small props' broken models,
// shadows and bonuses; the falling prop's holder, fall and shatter; the crossing prop's
// entry from the side and its load hit only near the middle; the drifters and the scenery.
#include "EnemyFixture.h"

#include "engine/LightManager.h"
#include "world/objects/Props.h"

#include <algorithm>

namespace {

// A kind that keeps the codes sent to it, as a receiver of them would see them.
template <class Kind>
class Heard : public Kind {
public:
    int Notify(int code) override
    {
        codes.push_back(code);
        return 1;
    }
    std::vector<int> codes;
};

template <class Kind>
EnemyObject* MakeHeard()
{
    return new Heard<Kind>();
}

template <class Kind>
const std::vector<int>& CodesOf(const EnemyObject& o)
{
    return dynamic_cast<const Heard<Kind>&>(o).codes;
}

class Props : public EnemyFixture {
protected:
    Props() : EnemyFixture(Models::GeneratedLevel) {}
    template <class Kind>
    EnemyObject& MakeHeardOne(int typeId, V at, V rotation = {}, int modelOf = 0)
    {
        return MakeWith(EnemyTypeRow{typeId, typeId, MakeHeard<Kind>, nullptr}, typeId, at, rotation, modelOf);
    }

    // The pieces' positions, and how many moved since the last call.
    std::vector<V> last;
    int Moved(const EnemyObject& o, int first)
    {
        int moved = 0;
        last.resize(static_cast<size_t>(o.partCount));
        for (int j = first; j < o.partCount; ++j) {
            const V& p = o.parts[j].worldPosition;
            moved += p.x != last[j].x || p.y != last[j].y || p.z != last[j].z;
            last[j] = p;
        }
        return moved;
    }
    static int FlashingLights()
    {
        int n = 0;
        for (const LightSlot& l : LightSlots)
            n += l.active;
        return n;
    }
    static int Shadows(const EnemyObject& o)
    {
        int n = 0;
        for (int j = 0; j < o.partCount; ++j)
            n += o.parts[j].shadowSlot != NoShadow;
        return n;
    }
};

TEST_F(Props, ABreakablePropHasTheHealthAndContactOfItsType)
{
    const struct {
        int typeId, hittable, health, take;
    } cases[] = {{370, 2, 10, 0},  {371, 2, 61, 40}, {382, 2, 61, 40}, {383, 2, 10, 0}, {385, 1, 61, 40},
                 {396, 1, 61, 40}, {397, 2, 10, 0},  {399, 1, 61, 50}, {406, 1, 61, 50}, {407, 2, 10, 0}};
    for (const auto& c : cases) {
        EnemyObject& o = Make(c.typeId, {0, 0, 100}, {}, BadMushroomModel);
        EXPECT_EQ(o.hittableCount, c.hittable) << c.typeId;
        EXPECT_EQ(o.parts[0].health, c.health) << c.typeId;
        EXPECT_EQ(o.parts[0].take, c.take) << c.typeId;
        EXPECT_EQ(o.parts[0].alive, 1);
        EXPECT_EQ(o.parts[1].visible, 1);
        EXPECT_EQ(o.parts[1].alive, 0);
        EXPECT_EQ(o.parts[2].visible, 0);
        EXPECT_EQ(o.collisionMode, CollisionBox);
    }
    EXPECT_EQ(LevelStatistics.NumEnemy + LevelStatistics.NumMushroom, 0);
}

TEST_F(Props, ShotOnItsFirstPartABreakablePropBreaksAndItsPiecesFlyLandAndLeaveShadows)
{
    EnemyObject& o = MakeHeardOne<BreakableProp>(371, {0, 0, 100}, {0, 0.7f, 0}, BadMushroomModel);
    Step(o, 10);
    EXPECT_EQ(o.state, EnemyWaiting); // it waits to be broken
    const int shadowsBefore = UsedShadows();
    Moved(o, 2);
    ASSERT_GT(ShootOff(o, 0, {0, 15 - o.parts[0].centre.y, 0}), 0);
    // Broken in the same frame; the pieces shown where they sit and not moved yet.
    EXPECT_EQ(WorkingPlayerState.kills, 1);
    EXPECT_EQ(o.state, EnemyDying);
    EXPECT_EQ(o.step, 1);
    EXPECT_EQ(CodesOf<BreakableProp>(o), (std::vector<int>{NotifyPartShotOff, NotifyDying}));
    EXPECT_EQ(o.parts[0].visible + o.parts[1].visible, 0);
    for (int j = 2; j < o.partCount; ++j) {
        EXPECT_EQ(o.parts[j].visible, 1);
        EXPECT_FLOAT_EQ(o.parts[j].worldPosition.y, o.parts[j].centre.y);
        EXPECT_FLOAT_EQ(o.parts[j].pose.y, 0.7f);
        // The spin: backward, or none at all.
        bool still = o.parts[j].poseRate.x == 0 && o.parts[j].poseRate.y == 0 && o.parts[j].poseRate.z == 0;
        V expected = mathx::Vec3Scale(o.parts[j].debrisVelocity, -0.3f);
        bool backward = std::fabs(o.parts[j].poseRate.x - expected.x) < 1e-5f &&
                        std::fabs(o.parts[j].poseRate.z - expected.z) < 1e-5f;
        EXPECT_TRUE(still || backward) << j;
    }
    Moved(o, 2);
    Step(o);
    EXPECT_EQ(Moved(o, 2), o.partCount - 2);
    ASSERT_TRUE(StepUntilState(o, EnemyBeaten, 500));
    for (int j = 2; j < o.partCount; ++j) {
        EXPECT_LT(o.parts[j].worldPosition.y, 0.0f);
        EXPECT_NE(o.parts[j].shadowSlot, NoShadow) << j;
    }
    EXPECT_EQ(UsedShadows(), shadowsBefore + o.partCount - 2);
    EXPECT_TRUE(Bonuses().empty()); // a breakable prop drops nothing
    // Leaving the window gives every shadow back, once.
    o.ReleaseShadows();
    EXPECT_EQ(UsedShadows(), shadowsBefore);
    EXPECT_EQ(Shadows(o), 0);
}

// Where the pieces of a broken prop come to lie: each in its blob shadow, or without one when
// the shadow pool is full; pieces that start in the ground stay there and cast none.
TEST_F(Props, PiecesLandInTheirShadowsUnlessThePoolIsFullOrTheyStartInTheGround)
{
    const struct {
        float y;
        int poolFull;
        int shadows; // 1: every piece gets one
    } cases[] = {{0, 0, 1}, {0, 1, 0}, {-40, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << " " << c.poolFull);
        EnemyObject& o = Make(371, {0, c.y, 100}, {}, BadMushroomModel);
        Step(o, 2);
        std::vector<int> filler;
        for (int h; c.poolFull && (h = ShadowSprites::Add(0, 0, 500, 0, 5)) != NoShadow;)
            filler.push_back(h);
        const int shadowsBefore = UsedShadows();
        PlayerPosition = PartAt(o, 0);
        Step(o); // touched: broken, the pieces not moved yet
        PlayerPosition = {0, 25, -1000};
        ASSERT_EQ(o.state, EnemyDying);
        std::vector<V> start;
        for (int j = 2; j < o.partCount; ++j)
            start.push_back(o.parts[j].worldPosition);
        ASSERT_TRUE(StepUntilState(o, EnemyBeaten, 500));
        for (int j = 2; j < o.partCount; ++j) {
            const V& p = o.parts[j].worldPosition;
            EXPECT_TRUE(Finite(p));
            if (c.y < 0) {
                EXPECT_EQ(p.y, start[j - 2].y) << j;
            } else {
                EXPECT_LT(p.y, 0.0f) << j;
            }
            EXPECT_EQ(o.parts[j].shadowSlot != NoShadow, c.shadows == 1) << j;
        }
        EXPECT_EQ(UsedShadows() - shadowsBefore, c.shadows ? o.partCount - 2 : 0);
        o.ReleaseShadows();
        for (int h : filler)
            ShadowSprites::Remove(h);
        EXPECT_EQ(UsedShadows(), shadowsBefore - static_cast<int>(filler.size()));
    }
}

TEST_F(Props, TouchedABreakablePropCostsItsTakeAndBreaks)
{
    EnemyObject& o = Make(399, {0, 0, 100}, {}, BadMushroomModel);
    Step(o, 2);
    PlayerPosition = PartAt(o, 0);
    Step(o);
    EXPECT_FLOAT_EQ(WorkingPlayerState.levelHoney, 50.0f);
    EXPECT_EQ(sounds.Count(SfxBeeToBadMush), 1);
    EXPECT_EQ(o.state, EnemyDying);
    EXPECT_EQ(o.parts[1].visible, 1); // the one-part types throw part 1 as their first piece
    EXPECT_EQ(WorkingPlayerState.kills, 0);
}

TEST_F(Props, OnlyType372AnnouncesItselfOnceInsideItsWindow)
{
    EnemyObject& a = MakeHeardOne<BreakableProp>(372, {0, 0, 400}, {}, BadMushroomModel);
    EnemyObject& b = MakeHeardOne<BreakableProp>(371, {0, 0, 300}, {}, BadMushroomModel);
    Step(a, 5);
    Step(b, 5);
    EXPECT_EQ(a.state, EnemyActing);
    EXPECT_EQ(b.state, EnemyWaiting);
    EXPECT_TRUE(CodesOf<BreakableProp>(a).empty()); // 400 ahead: beyond its reach of 300
    ScrollPosition.z = 100;
    Step(a, 5);
    Step(b, 5);
    EXPECT_EQ(CodesOf<BreakableProp>(a), std::vector<int>{NotifyIntoPlay});
    EXPECT_TRUE(CodesOf<BreakableProp>(b).empty());
}

// The small props: what each leaves behind when its one part is shot off.
TEST_F(Props, EachSmallBreakablePropLeavesItsBrokenModelAndItsShadowOrBonusByType)
{
    const struct {
        int typeId;
        int mode, health, take;
        std::vector<int> codes;
        int shadow, bonusDrawn;
    } cases[] = {
        {425, CollisionBox, 11, 0, {NotifyPartShotOff, NotifyDying}, 1, 0},
        {428, CollisionBox, 11, 0, {NotifyPartShotOff, NotifyDying}, 1, 0},
        {429, CollisionBox, 11, 0, {NotifyPartShotOff, NotifyDying}, 1, 1},
        {434, CollisionBox, 11, 0, {NotifyPartShotOff, NotifyDying}, 1, 1},
        {435, CollisionSphere, 11, 90, {NotifyPartShotOff, NotifyPartShotOff}, 0, 0},
        {436, CollisionBox, 11, 0, {NotifyPartShotOff}, 0, 0},
        {424, CollisionBox, 10, 0, {NotifyPartShotOff}, 0, 0},
        {437, CollisionBox, 10, 0, {NotifyPartShotOff}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeId);
        for (BonusRecord& b : BonusSistem::records)
            b.kind = BonusFree;
        EnemyObject& o = MakeHeardOne<SmallBreakableProp>(c.typeId, {20, 0, 100}, {}, BadMushroomModel);
        EXPECT_EQ(o.collisionMode, c.mode);
        EXPECT_EQ(o.parts[0].health, c.health);
        EXPECT_EQ(o.parts[0].take, c.take);
        Step(o, 2);
        EXPECT_EQ(o.state, EnemyActing);
        EXPECT_EQ(o.boundsHigh.y, 14.0f);
        EXPECT_EQ(o.parts[0].boxHigh.y, 14.0f);
        const int shadows = UsedShadows();
        // The mixed drop is drawn half of the time: seed it to come out placing.
        SeedNextDraw(2, 1); // behind the draw of the shadow's cell
        ASSERT_GT(ShootOff(o, 0, {0, 10 - o.parts[0].centre.y, 0}), 0);
        EXPECT_EQ(o.state, EnemyBeaten); // broken in one call
        EXPECT_EQ(CodesOf<SmallBreakableProp>(o), c.codes);
        EXPECT_EQ(o.parts[0].visible, 0);
        for (int j = 1; j < o.partCount; ++j)
            EXPECT_EQ(o.parts[j].visible, 1) << j;
        EXPECT_EQ(UsedShadows() - shadows, c.shadow);
        EXPECT_EQ(o.parts[0].shadowSlot != NoShadow, c.shadow == 1);
        EXPECT_EQ(static_cast<int>(Bonuses().size()), c.bonusDrawn);
        if (c.bonusDrawn) {
            EXPECT_FLOAT_EQ(Bonuses()[0]->position.x, 20.0f);
        }
        o.ReleaseShadows();
        EXPECT_EQ(UsedShadows(), shadows);
    }
}

// The bee flying into a small prop breaks it as a shot does; what that costs is the type's
// take, 0 for all but 435 (424 and 437 like their neighbours).
TEST_F(Props, TouchedASmallBreakablePropCostsItsTakeAndBreaks)
{
    const struct {
        int typeId, take, shadow;
    } cases[] = {{424, 0, 0}, {425, 0, 1}, {431, 0, 1}, {435, 90, 0}, {436, 0, 0}, {437, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeId);
        ClearLevelStatistics();
        WorkingPlayerState.levelHoney = 100;
        sounds.Clear();
        EnemyObject& o = Make(c.typeId, {-30, 0, 100}, {}, BadMushroomModel);
        Step(o, 2);
        ASSERT_EQ(o.state, EnemyActing);
        const int shadows = UsedShadows();
        PlayerPosition = PartAt(o, 0);
        Step(o);
        EXPECT_EQ(o.state, EnemyBeaten);
        EXPECT_EQ(o.parts[0].visible, 0);
        EXPECT_FLOAT_EQ(WorkingPlayerState.levelHoney, 100.0f - c.take);
        EXPECT_EQ(LevelStatistics.NumLoseHoney, -c.take);
        EXPECT_EQ(sounds.Count(SfxBeeToBadMush), 1);
        EXPECT_EQ(WorkingPlayerState.kills, 0);
        EXPECT_EQ(UsedShadows() - shadows, c.shadow);
        if (c.shadow) { // under the prop, not at the world's origin
            const ColoredVertex* quad = &ShadowSprites::vertices[ShadowSprites::SlotOf(o.parts[0].shadowSlot) * QuadVertexCount];
            float x = 0, z = 0;
            for (int v = 0; v < QuadVertexCount; ++v) {
                x += quad[v].x / QuadVertexCount;
                z += quad[v].z / QuadVertexCount;
            }
            EXPECT_NEAR(x, PartAt(o, 0).x, 0.5f);
            EXPECT_NEAR(z, PartAt(o, 0).z, 0.5f);
        }
        Step(o, 5); // broken once: nothing more to take
        EXPECT_FLOAT_EQ(WorkingPlayerState.levelHoney, 100.0f - c.take);
        o.ReleaseShadows();
        PlayerPosition = {0, 25, -1000};
    }
}

TEST_F(Props, AFallingPropFallsOnlyOnceItsHolderIsOffThenShattersAndBreaksApart)
{
    EnemyObject& o = MakeHeardOne<FallingProp>(547, {0, 0, 150}, {}, FlytrapModel);
    EXPECT_EQ(o.hittableCount, 3);
    EXPECT_EQ(o.parts[1].health, 61);
    EXPECT_EQ(o.parts[1].take, 30);
    EXPECT_EQ(o.parts[2].health, 31);
    EXPECT_EQ(o.parts[0].alive + o.parts[1].alive, 0);
    Step(o, 2);
    EXPECT_EQ(o.state, EnemyActing);
    const float hangingY = o.parts[1].centre.y;
    Step(o, 20);
    EXPECT_EQ(o.parts[1].centre.y, hangingY); // nothing falls while the holder holds

    // The holder, shot off, lets the part fall ever faster.
    ASSERT_GT(ShootOff(o, 2, {0, 20 - o.parts[2].centre.y, 0}), 0);
    EXPECT_EQ(o.phase, 1);
    std::vector<float> drops;
    float y = o.parts[1].centre.y;
    const int lightsBefore = FlashingLights();
    for (int i = 0; i < 500 && o.state == EnemyActing; ++i) {
        Step(o);
        if (o.state != EnemyActing)
            break;
        drops.push_back(y - o.parts[1].centre.y);
        y = o.parts[1].centre.y;
        EXPECT_EQ(o.parts[1].alive, y < 15.0f ? 1 : 0);
    }
    ASSERT_GE(drops.size(), 2u);
    EXPECT_TRUE(std::is_sorted(drops.begin(), drops.end()));
    EXPECT_LT(o.parts[1].centre.y, 3.5f);
    EXPECT_EQ(UsedDebris(), 6);
    EXPECT_EQ(FlashingLights(), lightsBefore + 1);
    // The break-apart: part 0 stays, a random bonus (here let through), the pieces move at once.
    EXPECT_EQ(o.state, EnemyDying);
    const int shadowsBefore = UsedShadows();
    SeedNextDraw(3); // a random drop is let through one time in three
    Step(o);
    ASSERT_EQ(Bonuses().size(), 1u);
    EXPECT_FLOAT_EQ(Bonuses()[0]->position.z, 150.0f);
    EXPECT_EQ(CodesOf<FallingProp>(o), (std::vector<int>{NotifyPartShotOff, NotifyDying}));
    EXPECT_EQ(o.parts[0].visible, 1);
    EXPECT_EQ(o.parts[1].visible + o.parts[2].visible, 0);
    ASSERT_TRUE(StepUntilState(o, EnemyBeaten, 500));
    for (int j = 3; j < o.partCount; ++j)
        EXPECT_NE(o.parts[j].shadowSlot, NoShadow) << j;
    o.ReleaseShadows();
    EXPECT_EQ(Shadows(o), 0);
    EXPECT_EQ(UsedShadows(), shadowsBefore);
}

TEST_F(Props, AFallingPartShotDuringItsFallBreaksTheProp)
{
    EnemyObject& o = Make(552, {0, 0, 150}, {}, FlytrapModel);
    Step(o, 2);
    ASSERT_GT(ShootOff(o, 2, {0, 20 - o.parts[2].centre.y, 0}), 0);
    Step(o); // falling: its part low enough to be hit
    ASSERT_EQ(o.parts[1].alive, 1);
    ASSERT_GT(ShootOff(o, 1, {0, 10 - o.parts[1].centre.y, 0}), 0);
    EXPECT_EQ(o.state, EnemyDying);
    EXPECT_EQ(UsedDebris(), 0); // no shatter
}

TEST_F(Props, ACrossingPropEntersFromTheSideAndItsLoadIsHitOnlyNearTheMiddle)
{
    const struct {
        float heading;
        float side, speed;
    } cases[] = {{0.0f, 250, -25}, {1.0f, -250, 25}, {-0.001f, -250, 25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        EnemyObject& o = MakeHeardOne<CrossingProp>(457, {0, 0, 200}, {0, c.heading, 0}, BadMushroomModel);
        EXPECT_EQ(o.parts[1].health, 71);
        EXPECT_EQ(o.parts[1].take, 40);
        const float lowX = o.boundsLow.x;
        Step(o, 2); // waiting: moved to the side, and straight into play (200 ahead)
        EXPECT_FLOAT_EQ(o.world.m[3][0], c.side);
        EXPECT_FLOAT_EQ(o.parts[1].world.m[3][0], c.side);
        EXPECT_FLOAT_EQ(o.boundsLow.x, lowX + c.side);
        EXPECT_EQ(o.velocity.x, c.speed);
        EXPECT_EQ(o.position.x, 0.0f);
        EXPECT_EQ(o.state, EnemyActing);
        EXPECT_EQ(CodesOf<CrossingProp>(o), std::vector<int>{NotifyIntoPlay});

        // Out at the side the load cannot be hit: its box stays around the placement.
        int shot = ShootAt({o.world.m[3][0], 10, 200});
        Step(o);
        EXPECT_EQ(ShotSystem::records[shot].used, 1);
        EXPECT_EQ(o.position.x, 0.0f);
        ShotSystem::records[shot].used = 0;
        // 25 per second: in the middle band after 6 s; the load then follows the carrier.
        Step(o, 300);
        const float x = o.world.m[3][0];
        EXPECT_NEAR(x, c.side + c.speed * 6.02f, 0.05f);
        EXPECT_EQ(o.position.x, x);
        for (BonusRecord& b : BonusSistem::records)
            b.kind = BonusFree;
        ASSERT_GT(ShootOff(o, 1, {0, 12 - o.parts[1].centre.y, 0}), 0);
        EXPECT_EQ(o.state, EnemyDying);
        SeedNextDraw(3); // a random drop is let through one time in three
        Step(o); // the break: a random bonus where the load was
        ASSERT_EQ(Bonuses().size(), 1u);
        EXPECT_FLOAT_EQ(Bonuses()[0]->position.x, o.position.x);
        EXPECT_EQ(o.parts[0].visible, 1);
        EXPECT_EQ(o.parts[1].visible, 0);
        // The carrier crosses on while the pieces fall, and after they lie.
        float carrier = o.parts[0].world.m[3][0];
        ASSERT_TRUE(StepUntilState(o, EnemyBeaten, 500));
        EXPECT_GT(std::fabs(o.parts[0].world.m[3][0] - carrier), 1.0f);
        carrier = o.parts[0].world.m[3][0];
        Step(o, 10);
        EXPECT_NEAR(o.parts[0].world.m[3][0] - carrier, c.speed * 0.2f, 1e-3f);
        PlayerPosition = {0, 25, -1000};
    }
}

TEST_F(Props, DriftersWalkOrFloatAndAreNeverHit)
{
    const struct {
        int typeId, modelOf;
        float speed, turn;
    } cases[] = {{514, 0, 10, 0}, {518, 0, 2, 0.1f}, {521, 0, 2, 0.1f}, {515, LadybugModel, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeId);
        EnemyObject& o = Make(c.typeId, {0, 0.5f, 200}, {0, 0.6f, 0}, c.modelOf);
        EXPECT_EQ(o.boundsHigh.y, 0.1f);
        EXPECT_EQ(o.parts[0].alive, 0);
        Step(o, 2);
        EXPECT_EQ(o.state, EnemyPreparing);
        const V start = o.position;
        int shot = ShootAt({o.position.x, 25, o.position.z});
        PlayerPosition = {o.position.x, 25, o.position.z};
        Step(o, 50); // one second
        EXPECT_EQ(ShotSystem::records[shot].used, 1);
        ShotSystem::records[shot].used = 0;
        EXPECT_FLOAT_EQ(WorkingPlayerState.levelHoney, 100.0f);
        V d = mathx::Vec3Subtract(o.position, start);
        EXPECT_NEAR(std::sqrt(d.x * d.x + d.z * d.z), c.speed, 0.02f);
        EXPECT_NEAR(o.rotation.y, 0.6f + c.turn, 1e-4f);
        EXPECT_EQ(o.parts[0].world.m[3][2], o.world.m[3][2]);
        EXPECT_EQ(o.state, EnemyPreparing);
        PlayerPosition = {0, 25, -1000};
    }
}

TEST_F(Props, ScenerySimplyStands)
{
    for (int typeId : {202, 229}) {
        EnemyObject& o = Make(typeId, {60, 0, 150});
        EXPECT_EQ(o.parts[0].visible, 1);
        EXPECT_EQ(o.parts[0].alive, 0);
        Step(o, 3);
        EXPECT_EQ(o.state, EnemyActing);
        int shot = ShootAt(PartAt(o, 0));
        Step(o, 100);
        EXPECT_EQ(ShotSystem::records[shot].used, 1);
        EXPECT_EQ(o.state, EnemyActing);
        EXPECT_EQ(o.position.x, 60.0f);
        ShotSystem::records[shot].used = 0;
    }
}

} // namespace
