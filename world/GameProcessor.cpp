/*
 * Turns the placements of one level cell into live objects and runs them while a processor holds
 * the cell. InitCell looks up the type id of each used record entry in the two row tables, and the
 * Create functions build the object from its level mesh. Update then drives environment objects by
 * their active flag and the enemy layer by a window around ScrollPosition. Records and meshes have
 * to be loaded before InitCell, or the cell comes out empty. DestoryGameProcessor has to run
 * before the same processor's next InitCell, which overwrites both array pointers.
 */
#include "world/GameProcessor.h"

#include "app/LogFile.h"
#include "engine/Mesh.h"
#include "world/CellManager.h"
#include "world/LevelData.h"
#include "world/LevelMeshList.h"
#include "world/LevelTextureList.h"
#include "world/SaturatingMath.h"
#include "world/objects/CaterpillarAndSnail.h"
#include "world/objects/CrawlingBosses.h"
#include "world/objects/EnemyObject.h"
#include "world/objects/EnvObject.h"
#include "world/objects/Flower.h"
#include "world/objects/FlyingInsects.h"
#include "world/objects/HarmfulPlants.h"
#include "world/objects/Props.h"
#include "world/objects/ShopPoint.h"
#include "world/objects/SpiderBoss.h"
#include "world/objects/WalkingInsects.h"
#include "world/objects/WingedBosses.h"

#include <initializer_list>
#include <string>

// InitCell hands slot on to the enemy objects, so each element needs its own number there before
// its first cell.
GameProcessor GameProcessors[GameProcessorCount];

namespace {

// Each instantiation is a plain function whose address fits the make pointer of a row, so the
// table can pick a class at run time.
template <class Kind>
EnvObject* MakeEnv()
{
    return new Kind();
}

template <class Kind>
EnemyObject* MakeEnemy()
{
    return new Kind();
}

// Ranges are inclusive and may leave gaps: 129 still makes an EnvObject, while 130 and 131 match
// no row and their placements are skipped.
const EnvTypeRow EnvTypeRows[] = {
    {1, 129, MakeEnv<EnvObject>},
    {132, 141, MakeEnv<EnvAnimated>},
    {144, 147, MakeEnv<EnvBrook>},
};

// One row per enemy-layer class, in type-id order, added with its class:
// {first, last, MakeEnemy<Kind>, &LevelStatisticsCounters::NumEnemy or nullptr}.
constexpr std::initializer_list<EnemyTypeRow> EnemyTypeRows = {
    {202, 231, MakeEnemy<StaticProp>, nullptr},
    {FirstFlowerType, LastFlowerType, MakeEnemy<Flower>, &LevelStatisticsCounters::NumFlower},
    {325, 334, MakeEnemy<Mushroom>, &LevelStatisticsCounters::NumMushroom},
    {338, 341, MakeEnemy<Flytrap>, &LevelStatisticsCounters::NumMushroom},
    {344, 347, MakeEnemy<Rosyanka>, &LevelStatisticsCounters::NumMushroom},
    {350, 353, MakeEnemy<WaterBug>, &LevelStatisticsCounters::NumEnemy},
    {370, 407, MakeEnemy<BreakableProp>, nullptr},
    {424, 437, MakeEnemy<SmallBreakableProp>, nullptr},
    {456, 463, MakeEnemy<CrossingProp>, nullptr},
    {464, 469, MakeEnemy<Snail>, &LevelStatisticsCounters::NumEnemy},
    {472, 475, MakeEnemy<Strekozoid>, &LevelStatisticsCounters::NumEnemy},
    {478, 483, MakeEnemy<Caterpillar>, &LevelStatisticsCounters::NumEnemy},
    {486, 491, MakeEnemy<BugEarth>, &LevelStatisticsCounters::NumEnemy},
    {494, 499, MakeEnemy<FlyBug>, &LevelStatisticsCounters::NumEnemy},
    {502, 505, MakeEnemy<SpiderEarth>, &LevelStatisticsCounters::NumEnemy},
    {508, 511, MakeEnemy<StrekozoidPassive>, nullptr},
    {514, 521, MakeEnemy<DriftingProp>, nullptr},
    {524, 527, MakeEnemy<Vodomer>, &LevelStatisticsCounters::NumEnemy},
    {546, 553, MakeEnemy<FallingProp>, nullptr},
    {991, 991, MakeEnemy<Boss01>, nullptr}, // no boss counts among the enemies
    {992, 992, MakeEnemy<Boss02>, nullptr},
    {993, 993, MakeEnemy<Boss03>, nullptr},
    {994, 994, MakeEnemy<Boss04>, nullptr},
    {995, 995, MakeEnemy<Boss05>, nullptr},
    {1001, 1001, MakeEnemy<ShopPoint>, nullptr},
};

// A mesh may carry fewer bounds than subsets; an index outside the list gives a default MeshBounds
// instead of reading past the end. The sign is tested first because a negative index would turn
// huge in the size_t cast.
MeshBounds BoundsOfSubset(const Mesh& mesh, int subset)
{
    return subset >= 0 && static_cast<size_t>(subset) < mesh.subsetBounds.size()
               ? mesh.subsetBounds[static_cast<size_t>(subset)]
               : MeshBounds{};
}

// Counts entries whose flag is exactly 1, the same test InitCell uses when creating, so the count
// is an upper limit for the objects made.
template <class Entry, int N>
int UsedEntries(const Entry (&entries)[N])
{
    int used = 0;
    for (const Entry& e : entries)
        used += e.used == 1 ? 1 : 0;
    return used;
}

// Release, destroy and delete each object, then the array.
template <class Object>
void FreeObjects(Object**& objects, int& count)
{
    // A cell without placements still has a zero-length array, which is not null and has to be
    // deleted too. Null means there was no InitCell since the last teardown.
    if (objects) {
        for (int i = 0; i < count; ++i) {
            objects[i]->Release();
            delete objects[i];
        }
        delete[] objects;
        count = 0;
    }
    objects = nullptr;
}

} // namespace

EnvObject* CreateEnvObject(const EnvTypeRow& row, const EnvEntry& e)
{
    Mesh* mesh = LevelMeshOfType(e.typeId);
    if (!mesh)
        return nullptr;
    // The steps build on each other: Setup gets the part count, the loop then gives each part its
    // texture, and Init runs last on the filled object.
    EnvObject* o = row.make();
    o->Setup(mesh->subsetCount, e.position[0], e.position[1], e.position[2], e.rotation[0], e.rotation[1],
             e.rotation[2], e.typeId);
    o->modelIndex = TypeToMesh[e.typeId];
    for (int i = 0; i < o->partCount; ++i)
        o->parts[i].texture = LevelTextureOfSubset(*mesh, i);
    o->Init();
    return o;
}

EnemyObject* CreateEnemyObject(const EnemyTypeRow& row, const EnemyEntry& e, int processorSlot)
{
    Mesh* mesh = LevelMeshOfType(e.typeId);
    if (!mesh)
        return nullptr;
    EnemyObject* o = row.make();
    // Counted only once the mesh is known to exist, so a placement that yields no object does not
    // raise the level's total.
    if (row.counter)
        LevelStatistics.*(row.counter) += 1;
    int attachCount = mesh->attachPointCount;
    // With 5 subsets and 2 attach points, subsets 0 to 2 become parts and subsets 3 and 4 become
    // attach points 0 and 1.
    int partCount = mesh->subsetCount - attachCount; // the last subsets are muzzles, not drawn
    o->Setup(partCount, attachCount, e.position[0], e.position[1], e.position[2], e.rotation[0], e.rotation[1],
             e.rotation[2], e.typeId);
    o->modelIndex = TypeToMesh[e.typeId];
    const MeshBounds& b = mesh->bounds;
    // The object's box is the mesh box moved to its position, with no rotation applied; the part
    // boxes below stay in mesh coordinates. Position is read from the object, so this has to
    // follow Setup.
    o->boundsHigh = mathx::Vec3Add(o->position, {b.highX, b.highY, b.highZ});
    o->boundsLow = mathx::Vec3Add(o->position, {b.lowX, b.lowY, b.lowZ});
    o->boundsRadius = b.radius;
    o->processorSlot = processorSlot;
    for (int i = 0; i < o->partCount; ++i) {
        EnemyObjectPart& p = o->parts[i];
        MeshBounds s = BoundsOfSubset(*mesh, i);
        p.texture = LevelTextureOfSubset(*mesh, i);
        p.boxLow = {s.lowX, s.lowY, s.lowZ};
        p.boxHigh = {s.highX, s.highY, s.highZ};
        p.radius = s.radius;
        p.centre = {s.centreX, s.centreY, s.centreZ};
    }
    for (int j = 0; j < o->attachCount; ++j) {
        // Attach points follow the drawn parts in the subset order, hence the offset by partCount.
        MeshBounds s = BoundsOfSubset(*mesh, o->partCount + j);
        o->attachPoints[j] = {s.id, s.centreX, s.centreY, s.centreZ};
    }
    // Init comes after bounds, parts, attach points and slot are filled in, so a class can rely on
    // them there.
    o->Init();
    return o;
}

namespace {

// Linear search that returns the first matching row, so ranges must not overlap. The return type
// is a pointer to a row for both the plain array and the initializer_list, and it stays valid
// because both tables have static storage.
template <class Rows>
auto FindRow(const Rows& rows, int typeId) -> decltype(&*std::begin(rows))
{
    for (const auto& row : rows)
        if (typeId >= row.first && typeId <= row.last)
            return &row;
    return nullptr;
}

} // namespace

const EnvTypeRow* FindEnvTypeRow(int typeId) { return FindRow(EnvTypeRows, typeId); }

const EnemyTypeRow* FindEnemyTypeRow(int typeId) { return FindRow(EnemyTypeRows, typeId); }

bool InsideUpdateWindow(float x, float y, float z)
{
    using namespace UpdateWindow;
    // x and z move with the view but y is absolute: with ScrollPosition.z at 1000, z from 950 to
    // 1400 passes, while y has to lie in -20 to 200 wherever the view is.
    return x >= ScrollPosition.x - HalfWidth && x <= ScrollPosition.x + HalfWidth && y >= LowY && y <= HighY &&
           z >= ScrollPosition.z - Behind && z <= ScrollPosition.z + Ahead;
}

int GameProcessor::InitCell(int cell_)
{
    active = 1;
    cell = cell_;
    // A cell number outside the grid still makes the processor active, but with two empty arrays,
    // since no record may be indexed with it.
    const bool held = cell >= 0 && cell < CellTotal;
    // Sized from the used flags, never from the record's count, which a file may get wrong.
    const EnvCellRecord* env = held && EnvLevelData ? &EnvLevelData[cell] : nullptr;
    // The array has room for each used entry, while envCount grows only when an object was really
    // made. Unknown type ids and missing meshes therefore leave null slots at the end, beyond the
    // count, and none in between.
    envObjects = new EnvObject*[env ? UsedEntries(env->entries) : 0]();
    envCount = 0;
    if (env)
        for (const EnvEntry& e : env->entries)
            if (const EnvTypeRow* row = e.used == 1 ? FindEnvTypeRow(e.typeId) : nullptr)
                if (EnvObject* o = CreateEnvObject(*row, e))
                    envObjects[envCount++] = o;

    const EnemyCellRecord* enemy = held && EnemyLevelData ? &EnemyLevelData[cell] : nullptr;
    enemyObjects = new EnemyObject*[enemy ? UsedEntries(enemy->entries) : 0]();
    enemyCount = 0;
    if (enemy)
        for (const EnemyEntry& e : enemy->entries)
            if (const EnemyTypeRow* row = e.used == 1 ? FindEnemyTypeRow(e.typeId) : nullptr)
                if (EnemyObject* o = CreateEnemyObject(*row, e, slot))
                    enemyObjects[enemyCount++] = o;

    LogFile::WriteNewLine();
    LogFile::Write("InitCell Number-", std::to_string(cell).c_str());
    return 1;
}

int GameProcessor::Update()
{
    // Environment objects have no window test; an inactive one is skipped but stays allocated
    // until the cell is given back.
    for (int i = 0; i < envCount; ++i)
        if (envObjects[i]->active == 1)
            envObjects[i]->Update();
    for (int i = 0; i < enemyCount; ++i) {
        EnemyObject& o = *enemyObjects[i];
        // Inside the window Update is called whatever the active flag says, so an object's own
        // Update has to deal with being inactive.
        if (InsideUpdateWindow(o.position.x, o.position.y, o.position.z)) {
            o.Update();
            continue;
        }
        // Runs once per switch from active to inactive: active is cleared just below, so further
        // frames outside the window neither add the flower's honey again nor release the shadows
        // twice.
        if (o.active == 1) {
            if (IsFlowerType(o.typeId) && o.hasNectar == 1)
                LevelStatistics.NumNotCollecteHoney =
                    SaturatingAdd(LevelStatistics.NumNotCollecteHoney, TruncateToInt(o.honeyGive));
            o.ReleaseShadows();
        }
        o.active = 0;
    }
    return 1;
}

int GameProcessor::DestoryGameProcessor()
{
    LogFile::WriteNewLine();
    // Logged before the reset below, which sets cell to 0.
    LogFile::Write("DestoryGameProcessor - ", std::to_string(cell).c_str());
    // On an idle processor both arrays are null and these two calls change nothing.
    FreeObjects(envObjects, envCount);
    FreeObjects(enemyObjects, enemyCount);
    active = 0;
    cell = 0;
    return 1;
}
