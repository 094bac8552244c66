#pragma once
// Objects of the enemy layer made and stepped the way play makes and steps them, with the
// effect pools empty, the bee placed far behind everything unless a test moves it and the
// sounds recorded. The models are stand-ins that exist only as their records (shaped like the
// generated ones, with the fixture's own Enemy.ini), or those of level 1 of the generated data
// set, built as the menu builds it. An object is placed in one cell, populated by game
// processor 0 and stepped through it (so the update window and the cell's neighbours are the
// real ones), or made alone and stepped by itself; a probe kind that only records which of its
// operations ran stands in for a kind where the base's own rules are tested.
#include "world/ProcessorFixture.h"

#include "app/Timer.h"
#include "harness/GameHarness.h"
#include "harness/SoundSpy.h"
#include "platform/system/Random.h"
#include "world/CellManager.h"
#include "world/GameProcessor.h"
#include "world/LevelMeshList.h"
#include "world/LevelStatistics.h"
#include "world/Player.h"
#include "world/PlayerState.h"
#include "world/ScreenFlags.h"
#include "world/effects/BonusSistem.h"
#include "world/effects/DebrisSystem.h"
#include "world/effects/ParticleSystem.h"
#include "world/effects/ShadowSprites.h"
#include "world/effects/ShotSystem.h"
#include "world/objects/EnemyObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using V = mathx::Vector3;

// One part of an object, or one subset of a model: a box, its sphere (0: the sphere through
// the box's corners, as a model's records give it), and an attach key (0 for a drawn part).
struct PartShape {
    V low, high;
    int key = 0;
    int texture = 0;
    float radius = 0.0f;
};

// The shapes of the generated models, near enough for the rules the kinds apply to them.
namespace shapes {

// Head at shot height, a stem with the open texture, two petals high and one on the ground.
inline std::vector<PartShape> Flower()
{
    return {{{-5, 15, -5}, {5, 25, 5}, 0, 11},
            {{-2, 0, -2}, {2, 16, 2}, 0, 12},
            {{6, 18, -2}, {10, 24, 2}, 0, 13},
            {{-10, 18, -2}, {-6, 24, 2}, 0, 13},
            {{-2, -6, 8}, {2, 0, 12}, 0, 13}}; // centre below the ground: never moves
}

// Body, two legs, a muzzle of key 4 ahead on -z.
inline std::vector<PartShape> Walker()
{
    return {{{-12, 2, -16}, {12, 22, 16}, 0, 21},
            {{-20, 0, -10}, {-8, 8, 10}, 0, 22},
            {{8, 0, -10}, {20, 8, 10}, 0, 22},
            {{0, 10, -26}, {0, 10, -26}, 4}};
}

// Body, the pulsing part, two muzzles of key 4 ahead on +z.
inline std::vector<PartShape> Crawler()
{
    return {{{-8, 0, -15}, {8, 12, 15}, 0, 31},
            {{-6, 2, 5}, {6, 14, 20}, 0, 32},
            {{-3, 9, 21}, {-3, 9, 21}, 4},
            {{3, 9, 21}, {3, 9, 21}, 4}};
}

// One 2 half x 2 half x 2 half part about a centre, its sphere touching the sides.
inline PartShape Cube(V centre = {0, 10, 0}, float half = 10.0f)
{
    return {{centre.x - half, centre.y - half, centre.z - half},
            {centre.x + half, centre.y + half, centre.z + half},
            0,
            0,
            half};
}

} // namespace shapes

// A kind that only records which of its operations ran.
class ProbeKind : public EnemyObject {
public:
    int Wait() override { return Record("Wait"); }
    int Prepare() override { return Record("Prepare"); }
    int Act() override { return Record("Act"); }
    int Die() override { return Record("Die"); }
    int Sleep() override { return Record("Sleep"); }
    int Notify(int code) override { return Record("Notify " + std::to_string(code)); }

    std::vector<std::string> calls;

private:
    int Record(const std::string& call)
    {
        calls.push_back(call);
        return 1;
    }
};

// The effect sounds played from the fixture's set-up on (in the generated level, over the
// sounds the level loaded).
class HeardSounds {
public:
    void Listen() { spy_ = std::make_unique<harness::SoundSpy>(); }
    void Stop() { spy_.reset(); }
    const std::vector<int>& Played() const { return spy_->Played(); }
    int Count(int id) const { return spy_->Count(id); }
    void Clear() { spy_->Clear(); }
    HeardSounds* operator->() { return this; }

private:
    std::unique_ptr<harness::SoundSpy> spy_;
};

// Models of the generated level borrowed by the kinds its level tables hold no model for.
constexpr int BadMushroomModel = 330; // cap, stem, five burst pieces
constexpr int FlytrapModel = 338;     // head, stalk, three mouths, five burst pieces
constexpr int LadybugModel = 514;

enum class Models {
    StandIn,        // models as records only, and the fixture's own Enemy.ini
    GeneratedLevel, // level 1 of the generated data set, started from the menu
};

class EnemyFixture : public ProcessorFixture {
protected:
    static constexpr int TheCell = 2; // row 0, lane 2: origin (0, 0, 0)

    explicit EnemyFixture(Models models = Models::StandIn) : models_(models)
    {
        if (models_ == Models::GeneratedLevel)
            generated = std::make_unique<harness::GameHarness>(harness::DataSet::Generated);
    }

    void SetUp() override
    {
        if (models_ == Models::GeneratedLevel) {
            ASSERT_TRUE(harness::GeneratedDataAvailable()) << "the build generates the data set";
            ASSERT_TRUE(generated->Start());
            ASSERT_TRUE(generated->StartLevel(1));
            generated->QuietOverlays(); // a new game's first help would hold the world
            generated->DrawFrames(false);
            savedTypeToMesh.assign(std::begin(TypeToMesh), std::end(TypeToMesh));
            plat::SeedRand(2024);
            PlayerRadius = 23.0f;
            WorkingPlayerState.levelHoney = 100;
        } else {
            ProcessorFixture::SetUp();
            // The layout the particle pool gives itself when the level builds it.
            ParticleSystem::groups[0] = {ParticleBlendAdditive, 32, 0, 32};
            ParticleSystem::groups[1] = {ParticleBlendAdditive, 32, 32, 64};
            ParticleSystem::groups[2] = {ParticleBlendAdditive, 256, 64, ParticleCapacity};
            for (int i = 0; i < GameProcessorCount; ++i)
                GameProcessors[i].slot = i;
            for (int t = 0; t < ShotTypeCount; ++t) {
                ShotSystem::speed[t] = t < ShotEnemyStrecozoid ? 300.0f : -100.0f;
                ShotSystem::damage[t] = 5;
            }
            plat::SeedRand(7);
            PlayerRadius = 22.0f;
            WorkingPlayerState.honeyCapacity = 1000.0f;
        }
        ClearPools();
        FrameSeconds = 0.02f;
        ScrollPosition = {0.0f, 0.0f, 0.0f};
        PlayerPosition = {0.0f, 25.0f, -1000.0f}; // far behind everything
        Player::repairing = 0;
        WorkingPlayerState.kills = 0;
        WorkingPlayerState.selectedWeapon = 1; // so that cartridge bonuses count
        HutFlashActive = 0;
        ClearLevelStatistics();
        sounds.Listen();
    }
    void TearDown() override
    {
        sounds.Stop();
        probe.Release();
        for (auto& o : objects) {
            o->ReleaseShadows();
            o->Release();
        }
        objects.clear();
        if (models_ == Models::GeneratedLevel)
            std::copy(savedTypeToMesh.begin(), savedTypeToMesh.end(), std::begin(TypeToMesh));
        else
            ProcessorFixture::TearDown();
    }

    static void ClearPools()
    {
        for (ShotRecord& s : ShotSystem::records)
            s = ShotRecord{};
        for (BonusRecord& b : BonusSistem::records)
            b.kind = BonusFree;
        for (ParticleRecord& p : ParticleSystem::records)
            p = ParticleRecord{};
        for (DebrisRecord& d : DebrisSystem::records)
            d.used = 0;
    }

    // The cell emptied, the pools and the counters cleared and the bee far behind, for the
    // next case of a table.
    void Reset()
    {
        for (GameProcessor& p : GameProcessors)
            p.DestoryGameProcessor();
        EnemyLevelData[TheCell] = EnemyCellRecord{};
        ClearPools();
        ClearLevelStatistics();
        WorkingPlayerState.kills = 0;
        PlayerPosition = {0, 25, -1000};
        sounds.Clear();
    }

    void WriteEnemyIni(const std::string& text)
    {
        dir.Write("DATA/Enemy/Enemy.ini", text);
        plat::ClearProfileCache();
    }

    // A stand-in model for these type ids; whole bounds from the union of the drawn subsets.
    void UseMesh(std::vector<int> typeIds, const std::vector<PartShape>& subsets)
    {
        Mesh* m = new Mesh();
        m->subsetCount = static_cast<int>(subsets.size());
        V lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        for (const PartShape& s : subsets) {
            V c = CentreOf(s);
            m->subsetBounds.push_back({s.key, s.low.x, s.low.y, s.low.z, s.high.x, s.high.y, s.high.z, RadiusOf(s),
                                       c.x, c.y, c.z});
            m->materialIndices.push_back(s.texture);
            m->renderKinds.push_back(0);
            if (s.key != 0) {
                m->attachPointCount += 1;
                continue;
            }
            lo = {std::min(lo.x, s.low.x), std::min(lo.y, s.low.y), std::min(lo.z, s.low.z)};
            hi = {std::max(hi.x, s.high.x), std::max(hi.y, s.high.y), std::max(hi.z, s.high.z)};
        }
        m->bounds = {0, lo.x, lo.y, lo.z, hi.x, hi.y, hi.z, mathx::Vec3Length(mathx::Vec3Subtract(hi, lo)) * 0.5f, 0, 0, 0};
        Mesh** grown = new Mesh*[LevelMeshCount + 1];
        std::copy(LevelMeshes, LevelMeshes + LevelMeshCount, grown);
        grown[LevelMeshCount] = m;
        delete[] LevelMeshes;
        LevelMeshes = grown;
        for (int t : typeIds)
            TypeToMesh[t] = LevelMeshCount;
        LevelMeshCount += 1;
    }

    // Every flower, walker and crawler with the model it is drawn with.
    void UseEveryKindsMesh()
    {
        std::vector<int> flowers, walkers, crawlers;
        for (int t = FirstFlowerType; t <= LastFlowerType; ++t)
            flowers.push_back(t);
        for (int t : {350, 351, 352, 353, 486, 487, 488, 489, 490, 491, 502, 503, 504, 505, 524, 525, 526, 527})
            walkers.push_back(t);
        for (int t : {464, 465, 466, 467, 468, 469, 478, 479, 480, 481, 482, 483})
            crawlers.push_back(t);
        UseMesh(flowers, shapes::Flower());
        UseMesh(walkers, shapes::Walker());
        UseMesh(crawlers, shapes::Crawler());
    }

    // A placement in the cell, in the order given (the order of the cell's object array).
    void Place(int typeId, V at, float yaw = 0.0f)
    {
        EnemyCellRecord& r = EnemyLevelData[TheCell];
        EnemyEntry& e = r.entries[r.count++];
        e = EnemyEntry{{at.x, at.y, at.z}, {0.0f, yaw, 0.0f}, typeId, 1, 0};
    }

    // Populates the cell into processor 0; the objects in placement order.
    void Populate()
    {
        ASSERT_EQ(GameProcessors[0].InitCell(TheCell), 1);
        ASSERT_EQ(GameProcessors[0].enemyCount, EnemyLevelData[TheCell].count) << "a placement made no object";
    }

    EnemyObject& Object(int i) { return *GameProcessors[0].enemyObjects[i]; }
    template <class Kind>
    Kind& As(int i)
    {
        Kind* k = dynamic_cast<Kind*>(GameProcessors[0].enemyObjects[i]);
        EXPECT_NE(k, nullptr);
        return *k;
    }

    // n frames of the cell's objects.
    void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            GameProcessors[0].Update();
    }
    // Frames until done holds after one, at most limit; the frames run, or -1.
    template <class Done>
    int StepUntil(Done done, int limit = 2000)
    {
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (done())
                return i;
        }
        return -1;
    }

    // An object of typeId at a place, made alone as the game processor makes one; modelOf
    // names the type whose model it is drawn with (0: its own).
    EnemyObject& Make(int typeId, V at, V rotation = {}, int modelOf = 0)
    {
        const EnemyTypeRow* row = FindEnemyTypeRow(typeId);
        EXPECT_NE(row, nullptr) << typeId;
        return MakeWith(row ? *row : EnemyTypeRow{}, typeId, at, rotation, modelOf);
    }

    EnemyObject& MakeWith(const EnemyTypeRow& row, int typeId, V at, V rotation = {}, int modelOf = 0)
    {
        if (modelOf)
            TypeToMesh[typeId] = TypeToMesh[modelOf];
        EnemyEntry e{{at.x, at.y, at.z}, {rotation.x, rotation.y, rotation.z}, typeId, 1, 0};
        EnemyObject* o = row.make ? CreateEnemyObject(row, e, 0) : nullptr;
        if (!o) {
            ADD_FAILURE() << "no object for " << typeId;
            o = new EnemyObject();
            o->Setup(0, 0, at.x, at.y, at.z, 0, 0, 0, typeId);
        }
        objects.emplace_back(o);
        return *o;
    }

    // Frames of an object alone, as its processor runs it while it is in the window.
    static void Step(EnemyObject& o, int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            o.Update();
    }

    // Steps an object alone until it reaches the state, at most frames; true when it did.
    static bool StepUntilState(EnemyObject& o, int state, int frames)
    {
        for (int i = 0; i < frames && o.state != state; ++i)
            o.Update();
        return o.state == state;
    }

    // The probe at a place with the given parts, all alive and visible, hittable, with the
    // whole-object bounds as given (relative to the position).
    void Build(V at, std::vector<PartShape> parts, V low, V high, int mode = CollisionBox, int attachCount = 0,
               int typeId = 400)
    {
        probe.Setup(static_cast<int>(parts.size()), attachCount, at.x, at.y, at.z, 0, 0, 0, typeId);
        probe.boundsLow = mathx::Vec3Add(at, low);
        probe.boundsHigh = mathx::Vec3Add(at, high);
        for (size_t i = 0; i < parts.size(); ++i) {
            EnemyObjectPart& p = probe.parts[i];
            p.boxLow = parts[i].low;
            p.boxHigh = parts[i].high;
            p.centre = CentreOf(parts[i]);
            p.radius = RadiusOf(parts[i]);
            p.alive = 1;
            p.visible = 1;
            p.take = 7;
        }
        probe.hittableCount = static_cast<int>(parts.size());
        probe.collisionMode = mode;
        probe.collisionChecks = 1;
        probe.state = EnemyWaiting;
        probe.active = 1;
    }

    // A shot of the bee's at a point, standing still until something takes it (shots move
    // only in the effects update).
    static int ShootAt(V at, int type = ShotMainGun01) { return ShotSystem::Fire(ShotSidePlayer, type, at, {}); }

    // A shot of the bee's that no body survives, at the height given above the object.
    void Kill(EnemyObject& o, float height)
    {
        ShotSystem::damage[ShotMainGun01] = 1000;
        ShootAt(mathx::Vec3Add(o.position, {0, height, 0}));
        Step();
        ASSERT_EQ(o.state, EnemyDying);
    }

    // Shoots a part of an object made alone, one shot a frame, until it is shot off; the
    // frames it took, or -1.
    static int ShootOff(EnemyObject& o, int part, V offset = {}, int frames = 100)
    {
        for (int i = 1; i <= frames; ++i) {
            ShootAt(mathx::Vec3Add(mathx::Vec3Add(o.position, o.parts[part].centre), offset));
            o.Update();
            if (o.parts[part].alive == 0)
                return i;
        }
        return -1;
    }

    static V PartAt(const EnemyObject& o, int part) { return mathx::Vec3Add(o.position, o.parts[part].centre); }

    static std::vector<const ShotRecord*> EnemyShots()
    {
        std::vector<const ShotRecord*> shots;
        for (int s = PlayerShotSlots; s < ShotSlotCount; ++s)
            if (ShotSystem::records[s].used == 1)
                shots.push_back(&ShotSystem::records[s]);
        return shots;
    }
    static int UsedShots(int side)
    {
        int n = 0;
        for (int i = side == ShotSidePlayer ? 0 : PlayerShotSlots; i < (side == ShotSidePlayer ? PlayerShotSlots : ShotSlotCount); ++i)
            n += ShotSystem::records[i].used;
        return n;
    }
    // Seeds the shared random sequence so that its next draw, after drawsBefore others, comes out
    // as the one in oneIn that lets a random outcome through (Rand() % oneIn == 1).
    static void SeedNextDraw(int oneIn, int drawsBefore = 0)
    {
        uint32_t seed = 1;
        for (;; ++seed) {
            plat::SeedRand(seed);
            for (int i = 0; i < drawsBefore; ++i)
                plat::Rand();
            if (plat::Rand() % oneIn == 1)
                break;
        }
        plat::SeedRand(seed);
    }
    static int UsedDebris()
    {
        int n = 0;
        for (const DebrisRecord& d : DebrisSystem::records)
            n += d.used;
        return n;
    }
    static std::vector<const BonusRecord*> Bonuses()
    {
        std::vector<const BonusRecord*> out;
        for (const BonusRecord& b : BonusSistem::records)
            if (b.kind != BonusFree)
                out.push_back(&b);
        return out;
    }
    // Quads of the sparkle and ZZZ group now in use, by cell: 0..7 sparkle, 16..18 ZZZ.
    static int ParticlesInCells(int first, int last)
    {
        int n = 0;
        for (int s = ParticleSystem::groups[2].firstSlot; s < ParticleSystem::groups[2].endSlot; ++s)
            n += ParticleSystem::records[s].used == 1 && ParticleSystem::records[s].cell >= first &&
                 ParticleSystem::records[s].cell <= last;
        return n;
    }
    static bool Finite(const V& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

    std::unique_ptr<harness::GameHarness> generated; // the game in the generated level
    HeardSounds sounds;
    ProbeKind probe;
    std::vector<std::unique_ptr<EnemyObject>> objects; // made alone

private:
    static V CentreOf(const PartShape& s) { return mathx::Vec3Scale(mathx::Vec3Add(s.low, s.high), 0.5f); }
    static float RadiusOf(const PartShape& s)
    {
        return s.radius > 0.0f ? s.radius : mathx::Vec3Length(mathx::Vec3Subtract(s.high, CentreOf(s)));
    }

    Models models_;
    std::vector<int> savedTypeToMesh;
};
