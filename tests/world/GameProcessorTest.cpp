// The game processor: the type-id table's edges, objects made from a cell's records and their
// meshes, the update window of the enemy layer, the nectar counted on leaving it, and the
// release of a cell.
#include "ProcessorFixture.h"

#include "harness/SoundSpy.h"
#include "world/CellManager.h"
#include "world/objects/CaterpillarAndSnail.h"
#include "world/objects/EnemyObject.h"
#include "world/objects/EnvObject.h"
#include "world/objects/Flower.h"
#include "world/objects/FlyingInsects.h"
#include "world/objects/HarmfulPlants.h"
#include "world/objects/Props.h"
#include "world/objects/WalkingInsects.h"

#include <string>
#include <typeinfo>

namespace {

// Names the class an object was made as. The casts to the derived classes come first, and
// EnvObject is what remains when both fail.
const char* ClassOf(const EnvObject* o)
{
    if (!o)
        return "none";
    if (dynamic_cast<const EnvBrook*>(o))
        return "EnvBrook";
    if (dynamic_cast<const EnvAnimated*>(o))
        return "EnvAnimated";
    return "EnvObject";
}

class GameProcessorTest : public ProcessorFixture {};

TEST_F(GameProcessorTest, TheEnvironmentRowsAtTheirEdges)
{
    // Each range is tried at its first and last id and just outside: 1 to 129, 132 to 141 and 144
    // to 147 make objects, while the ids between them, such as 130 and 131, make none.
    const struct {
        int typeId;
        const char* made;
    } cases[] = {
        {0, "none"},           {1, "EnvObject"},     {129, "EnvObject"}, {130, "none"},
        {131, "none"},         {132, "EnvAnimated"}, {141, "EnvAnimated"}, {142, "none"},
        {143, "none"},         {144, "EnvBrook"},    {147, "EnvBrook"}, {148, "none"},
        {201, "none"},         {-4, "none"},         {1001, "none"},    {100000, "none"},
    };
    std::vector<FakeMesh> meshes;
    // Only ids from 0 up to TypeIdLimit get a mesh; the negative and the very large ones are there
    // for the table lookup alone.
    for (const auto& c : cases)
        if (c.typeId >= 0 && c.typeId < TypeIdLimit)
            meshes.push_back({c.typeId, 1});
    UseMeshes(meshes);
    for (const auto& c : cases) {
        const EnvTypeRow* row = FindEnvTypeRow(c.typeId);
        // No row means no object, so CreateEnvObject is called only with a row that was found. The
        // caller owns the result, and calls Release before deleting it.
        EnvObject* o = row ? CreateEnvObject(*row, Env(c.typeId)) : nullptr;
        EXPECT_STREQ(ClassOf(o), c.made) << c.typeId;
        if (o) {
            o->Release();
            delete o;
        }
    }
}

TEST_F(GameProcessorTest, EnemyIdsInNoRowMakeNothingAndCountNothing)
{
    // Ids lying next to or between the rows, with a negative and a huge one added. There are 27,
    // which fits the 64 entries of a cell's record.
    const int gaps[] = {0, 201, 232, 302, 323, 335, 342, 348, 354, 408, 438, 470, 476, 484, 492,
                        500, 506, 512, 522, 528, 554, 990, 996, 1000, 1002, -1, 100000};
    EnemyCellRecord& r = EnemyLevelData[7];
    int n = 0;
    for (int id : gaps) {
        EXPECT_EQ(FindEnemyTypeRow(id), nullptr) << id;
        r.entries[n++] = Enemy(id);
    }
    r.count = n;
    GameProcessors[1].InitCell(7);
    EXPECT_EQ(GameProcessors[1].enemyCount, 0);
    // Comparing the whole structure with a fresh one catches a change in any counter, including
    // those not named in these tests.
    EXPECT_EQ(BytesOf(LevelStatistics), BytesOf(LevelStatisticsCounters{}));
}

// The kind an object was made as, exactly: no kind derives from another.
template <class Kind>
bool IsExactly(const EnemyObject* o)
{
    // typeid of the dereferenced pointer gives the type the object was created as, so a class
    // derived from Kind would not match, as it would with dynamic_cast. The null check comes first
    // because typeid throws on a null pointer.
    return o && typeid(*o) == typeid(Kind);
}

TEST_F(GameProcessorTest, EveryEnemyRowAtItsEdgesMakesItsKindAndCountsIt)
{
    const struct {
        int typeId;
        // An instance of IsExactly for the expected kind, so that one loop can check types that
        // differ from row to row.
        bool (*is)(const EnemyObject*);
        int flowers, mushrooms, enemies; // counted at creation
    } cases[] = {
        {202, IsExactly<StaticProp>, 0, 0, 0},         {231, IsExactly<StaticProp>, 0, 0, 0},
        {303, IsExactly<Flower>, 1, 0, 0},             {322, IsExactly<Flower>, 1, 0, 0},
        {325, IsExactly<Mushroom>, 0, 1, 0},           {334, IsExactly<Mushroom>, 0, 1, 0},
        {338, IsExactly<Flytrap>, 0, 1, 0},            {341, IsExactly<Flytrap>, 0, 1, 0},
        {344, IsExactly<Rosyanka>, 0, 1, 0},           {347, IsExactly<Rosyanka>, 0, 1, 0},
        {350, IsExactly<WaterBug>, 0, 0, 1},           {353, IsExactly<WaterBug>, 0, 0, 1},
        {370, IsExactly<BreakableProp>, 0, 0, 0},      {407, IsExactly<BreakableProp>, 0, 0, 0},
        {424, IsExactly<SmallBreakableProp>, 0, 0, 0}, {437, IsExactly<SmallBreakableProp>, 0, 0, 0},
        {456, IsExactly<CrossingProp>, 0, 0, 0},       {463, IsExactly<CrossingProp>, 0, 0, 0},
        {464, IsExactly<Snail>, 0, 0, 1},              {465, IsExactly<Snail>, 0, 0, 1},
        {469, IsExactly<Snail>, 0, 0, 1},
        {472, IsExactly<Strekozoid>, 0, 0, 1},         {475, IsExactly<Strekozoid>, 0, 0, 1},
        {478, IsExactly<Caterpillar>, 0, 0, 1},        {483, IsExactly<Caterpillar>, 0, 0, 1},
        {486, IsExactly<BugEarth>, 0, 0, 1},           {491, IsExactly<BugEarth>, 0, 0, 1},
        {494, IsExactly<FlyBug>, 0, 0, 1},             {499, IsExactly<FlyBug>, 0, 0, 1},
        {502, IsExactly<SpiderEarth>, 0, 0, 1},        {505, IsExactly<SpiderEarth>, 0, 0, 1},
        {508, IsExactly<StrekozoidPassive>, 0, 0, 0},  {511, IsExactly<StrekozoidPassive>, 0, 0, 0},
        {514, IsExactly<DriftingProp>, 0, 0, 0},       {521, IsExactly<DriftingProp>, 0, 0, 0},
        {524, IsExactly<Vodomer>, 0, 0, 1},            {527, IsExactly<Vodomer>, 0, 0, 1},
        {546, IsExactly<FallingProp>, 0, 0, 0},        {553, IsExactly<FallingProp>, 0, 0, 0},
    };
    // Five subsets for each mesh, the last of them a muzzle, which leaves four parts.
    std::vector<FakeMesh> meshes;
    for (const auto& c : cases)
        meshes.push_back({c.typeId, 5, 1});
    UseMeshes(meshes);
    for (const auto& c : cases) {
        // Counters and record start afresh for each id, so the expected numbers are those of a
        // single object.
        ClearLevelStatistics();
        EnemyLevelData[7] = EnemyCellRecord{};
        EnemyLevelData[7].entries[0] = Enemy(c.typeId, {0, 0, 100});
        EnemyLevelData[7].count = 1;
        GameProcessors[1].InitCell(7);
        ASSERT_EQ(GameProcessors[1].enemyCount, 1) << c.typeId;
        EXPECT_TRUE(c.is(GameProcessors[1].enemyObjects[0])) << c.typeId;
        EXPECT_EQ(LevelStatistics.NumFlower, c.flowers) << c.typeId;
        EXPECT_EQ(LevelStatistics.NumMushroom, c.mushrooms) << c.typeId;
        EXPECT_EQ(LevelStatistics.NumEnemy, c.enemies) << c.typeId;
        // Frees the object and the processor before the next round fills the same one again.
        GameProcessors[1].DestoryGameProcessor();
    }
}

TEST_F(GameProcessorTest, ObjectsComeFromTheUsedFlagsWhateverTheCountSays)
{
    // The place in this list is the model index, and the expected textures are ten times that
    // place plus the subset: subset 2 of the third mesh has texture 2 * 10 + 2 = 22.
    UseMeshes({{5, 2}, {133, 1}, {146, 3}});
    EnvCellRecord& env = EnvLevelData[12];
    // The count is wrong on purpose. Entries 0, 3 and 31 are used and become objects 0, 1 and 2,
    // without holes; entry 4 is skipped although it has a valid type.
    env.count = 32; // claims a full record
    env.entries[0] = Env(5, {10, 0, 4800});
    env.entries[3] = Env(133);
    env.entries[4] = Env(146, {}, 0); // not used
    env.entries[31] = Env(146, {-30, 0, 4900});
    EnemyCellRecord& enemy = EnemyLevelData[12];
    enemy.count = 0; // claims nothing
    for (int i = 0; i < 5; ++i)
        enemy.entries[i] = Enemy(700);

    GameProcessor& p = GameProcessors[2];
    // The slot is given by hand, as no cell manager runs in this test.
    p.slot = 2;
    ASSERT_EQ(p.InitCell(12), 1);
    EXPECT_EQ(p.active, 1);
    EXPECT_EQ(p.cell, 12);
    ASSERT_EQ(p.envCount, 3);
    EXPECT_STREQ(ClassOf(p.envObjects[0]), "EnvObject");
    EXPECT_STREQ(ClassOf(p.envObjects[1]), "EnvAnimated");
    EXPECT_STREQ(ClassOf(p.envObjects[2]), "EnvBrook");
    // Every subset is a part, with the subset's texture from the level texture list.
    const EnvObject& brook = *p.envObjects[2];
    EXPECT_EQ(brook.modelIndex, 2);
    ASSERT_EQ(brook.partCount, 3);
    EXPECT_EQ(brook.parts[2].texture, 22);
    EXPECT_EQ(brook.position.x, -30.0f);
    EXPECT_EQ(p.envObjects[0]->parts[1].texture, 1);
    // The array exists even with no enemy object in it.
    EXPECT_NE(p.enemyObjects, nullptr);
    EXPECT_EQ(p.enemyCount, 0);
    EXPECT_TRUE(LogHas("InitCell Number- - 12")) << Log();
}

TEST_F(GameProcessorTest, AnEmptyCellStillHoldsTheProcessorWithEmptyArrays)
{
    // An empty cell is treated like a full one: the processor counts as busy until it is released,
    // and both arrays are allocated with nothing in them.
    GameProcessors[3].InitCell(219);
    EXPECT_EQ(GameProcessors[3].active, 1);
    EXPECT_NE(GameProcessors[3].envObjects, nullptr);
    EXPECT_NE(GameProcessors[3].enemyObjects, nullptr);
    EXPECT_EQ(GameProcessors[3].envCount + GameProcessors[3].enemyCount, 0);
    EXPECT_TRUE(LogHas("InitCell Number- - 219"));
}

TEST_F(GameProcessorTest, AnEnemyObjectTakesItsPartsMuzzlesAndBoundsFromItsMesh)
{
    // Five subsets, two of them muzzles: subsets 0 to 2 become parts, 3 and 4 attach points.
    UseMeshes({{600, 5, 2}});
    // A row made for this test creates the base class, so that only the setup shared by the enemy
    // kinds is seen. Its last member points to the counter to be raised.
    const EnemyTypeRow row{600, 600, [] { return static_cast<EnemyObject*>(new EnemyObject()); },
                           &LevelStatisticsCounters::NumEnemy};
    EnemyObject* o = CreateEnemyObject(row, Enemy(600, {40, 0, 1000}), 3);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(LevelStatistics.NumEnemy, 1);
    EXPECT_EQ(o->partCount, 3);
    EXPECT_EQ(o->attachCount, 2);
    EXPECT_EQ(o->processorSlot, 3);
    EXPECT_EQ(o->modelIndex, 0);
    // The object's box is in world coordinates: the mesh reaches 20 to either side, so x 40 gives
    // a low edge of 20, and z 1000 a high edge of 1020. The radius does not depend on the
    // position.
    EXPECT_EQ(o->boundsLow.x, 20.0f);
    EXPECT_EQ(o->boundsHigh.y, 30.0f);
    EXPECT_EQ(o->boundsHigh.z, 1020.0f);
    EXPECT_EQ(o->boundsRadius, 25.0f);
    // Parts: local boxes, spheres and textures of the first subsets.
    EXPECT_EQ(o->parts[2].texture, 2);
    // The boxes of the parts stay in the model's own coordinates; the object's x of 40 and z of
    // 1000 are not added.
    EXPECT_EQ(o->parts[2].boxLow.x, -1.0f);
    EXPECT_EQ(o->parts[2].boxHigh.z, 3.0f);
    EXPECT_EQ(o->parts[2].radius, 3.0f);
    EXPECT_EQ(o->parts[2].centre.x, 2.0f);
    // Muzzles: the last subsets' keys and centres.
    EXPECT_EQ(o->attachPoints[0].key, 4);
    EXPECT_EQ(o->attachPoints[1].y, 21.0f);
    EXPECT_EQ(o->attachPoints[1].z, 8.0f);
    o->Release();
    delete o;
}

// Objects at the window's edges around ScrollPosition (100, 0, 2000), each new: an update
// wakes it (state 0 to 1).
TEST_F(GameProcessorTest, TheUpdateWindowIncludesItsEdges)
{
    ScrollPosition = {100, 0, 2000};
    // With the scroll at (100, 0, 2000) the window reaches 150 to either side, from 20 below to
    // 200 above, and from 50 behind to 400 ahead. Each edge is tried exactly and 0.01 beyond it.
    const struct {
        mathx::Vector3 at;
        bool updated;
    } cases[] = {
        {{250, 0, 2000}, true},   {{-50, 0, 2000}, true},    {{250.01f, 0, 2000}, false},
        {{-50.01f, 0, 2000}, false}, {{100, 200, 2000}, true}, {{100, -20, 2000}, true},
        {{100, 200.01f, 2000}, false}, {{100, -20.01f, 2000}, false}, {{100, 0, 2400}, true},
        {{100, 0, 1950}, true},   {{100, 0, 2400.01f}, false}, {{100, 0, 1949.99f}, false},
    };
    // The processor is filled by hand instead of through InitCell, so neither records nor meshes
    // are needed and each object can stand exactly where the case wants it.
    GameProcessor& p = GameProcessors[0];
    p.active = 1;
    p.enemyCount = static_cast<int>(std::size(cases));
    p.enemyObjects = new EnemyObject*[std::size(cases)];
    for (size_t i = 0; i < std::size(cases); ++i) {
        p.enemyObjects[i] = new EnemyObject();
        p.enemyObjects[i]->Setup(1, 0, cases[i].at.x, cases[i].at.y, cases[i].at.z, 0, 0, 0, 400);
    }
    p.Update();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const EnemyObject& o = *p.enemyObjects[i];
        // An object outside the window must not have woken, which shows that Update passed it over
        // altogether.
        EXPECT_EQ(o.state == EnemyWaiting && o.active == 1, cases[i].updated)
            << cases[i].at.x << " " << cases[i].at.y << " " << cases[i].at.z;
    }
}

TEST_F(GameProcessorTest, NectarLeftInAFlowerCountsOnceWhenItLeavesTheWindowActive)
{
    const struct {
        int typeId;
        int hasNectar;
        float give;
        // The fraction is dropped, so 7.9 counts as 7. Ids 302 and 323 lie just outside the flower
        // row of 303 to 322 and count nothing even with nectar set.
        int counted;
    } cases[] = {{305, 1, 7.9f, 7}, {303, 1, 2.0f, 2}, {322, 1, 1.5f, 1}, {305, 0, 9.0f, 0}, {323, 1, 9.0f, 0}, {302, 1, 9.0f, 0}};
    for (const auto& c : cases) {
        ClearLevelStatistics();
        ScrollPosition = {0, 0, 0};
        GameProcessor& p = GameProcessors[0];
        p.active = 1;
        p.enemyCount = 1;
        p.enemyObjects = new EnemyObject*[1]{new EnemyObject()};
        EnemyObject& o = *p.enemyObjects[0];
        o.Setup(2, 0, 0, 10, 100, 0, 0, 0, c.typeId);
        o.hasNectar = c.hasNectar;
        o.honeyGive = c.give;
        // A shadow slot held by a part, to show that leaving the window gives it up.
        o.parts[1].shadowSlot = 6;
        p.Update(); // wakes it
        ASSERT_EQ(o.active, 1);
        ScrollPosition.z = 200; // the flower is now 100 behind: out of the window
        // The step from active to inactive is what counts the nectar. The object is not active
        // when it leaves the second time, so the number stays the same.
        p.Update();
        EXPECT_EQ(LevelStatistics.NumNotCollecteHoney, c.counted) << c.typeId << " " << c.give;
        EXPECT_EQ(o.active, 0);
        EXPECT_EQ(o.parts[1].shadowSlot, NoShadow);
        // Back in the window it runs on, undrawn; leaving again counts nothing more.
        ScrollPosition.z = 0;
        p.Update();
        EXPECT_EQ(o.active, 0);
        ScrollPosition.z = 200;
        p.Update();
        EXPECT_EQ(LevelStatistics.NumNotCollecteHoney, c.counted) << c.typeId;
        // Releases the array and object made in this round, since the next round puts new ones
        // into the same processor.
        p.DestoryGameProcessor();
    }
}

TEST_F(GameProcessorTest, OnlyEnvironmentObjectsThatAskForItAreUpdated)
{
    harness::SoundSpy sounds;
    // Type 9 makes a plain EnvObject, 145 an EnvBrook; of the two only the brook asks for updates.
    UseMeshes({{9, 1}, {145, 1}});
    EnvLevelData[2].entries[0] = Env(9);
    EnvLevelData[2].entries[1] = Env(145, {0, 0, 50});
    ScrollPosition = {0, 0, 100000}; // the environment layer has no window
    GameProcessors[0].InitCell(2);
    GameProcessors[0].Update();
    GameProcessors[0].Update();
    // Two updates give a single entry: the brook starts its sound once and not on every frame.
    EXPECT_EQ(sounds.Played(), std::vector<int>{SfxBrook});
    // The cast is valid because entry 1 has type 145, inside the brook range of 144 to 147.
    EXPECT_GT(static_cast<EnvBrook*>(GameProcessors[0].envObjects[1])->angle, 0.0f);
}

TEST_F(GameProcessorTest, ReleasingFreesEverythingAndAnIdleProcessorOnlyLogs)
{
    UseMeshes({{9, 1}});
    EnvLevelData[40].entries[0] = Env(9);
    GameProcessor& p = GameProcessors[1];
    p.InitCell(40);
    ASSERT_EQ(p.DestoryGameProcessor(), 1);
    EXPECT_EQ(p.active, 0);
    // Zero is also the number of a real cell, so whether a processor is busy has to be read from
    // active, not from cell.
    EXPECT_EQ(p.cell, 0);
    EXPECT_EQ(p.envObjects, nullptr);
    EXPECT_EQ(p.enemyObjects, nullptr);
    EXPECT_EQ(p.envCount, 0);
    EXPECT_TRUE(LogHas("DestoryGameProcessor -  - 40")) << Log();

    // A second release returns 1 as well, and its log line shows the cell number already cleared.
    ASSERT_EQ(p.DestoryGameProcessor(), 1);
    EXPECT_TRUE(LogHas("DestoryGameProcessor -  - 0")) << Log();
}

} // namespace
