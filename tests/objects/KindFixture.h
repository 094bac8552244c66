#pragma once
// Kinds of the enemy layer made the way play makes them: placements in one cell, populated by
// game processor 0 from level meshes that exist only as their records, with the fixture's own
// Enemy.ini, and stepped frame by frame through the processor (so the update window and the
// neighbours of the cell are the real ones). The bee stands far behind everything unless a
// test moves it; the effect pools are empty and the sounds are recorded.
#include "world/ProcessorFixture.h"

#include "harness/SoundSpy.h"
#include "platform/system/Random.h"
#include "world/CellManager.h"
#include "world/Player.h"
#include "world/PlayerState.h"
#include "world/effects/BonusSistem.h"
#include "world/effects/ParticleSystem.h"
#include "world/effects/ShotSystem.h"
#include "world/objects/EnemyObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// One subset of a fake mesh: a box, its sphere, and an attach key (0 for a drawn part).
struct SubsetShape {
    mathx::Vector3 low, high;
    int key = 0;
    int texture = 0;
};

// The shapes of the generated models, near enough for the rules the kinds apply to them.
namespace shapes {

// Head at shot height, a stem with the open texture, two petals high and one on the ground.
inline std::vector<SubsetShape> Flower()
{
    return {{{-5, 15, -5}, {5, 25, 5}, 0, 11},
            {{-2, 0, -2}, {2, 16, 2}, 0, 12},
            {{6, 18, -2}, {10, 24, 2}, 0, 13},
            {{-10, 18, -2}, {-6, 24, 2}, 0, 13},
            {{-2, -6, 8}, {2, 0, 12}, 0, 13}}; // centre below the ground: never moves
}

// Body, two legs, a muzzle of key 4 ahead on -z.
inline std::vector<SubsetShape> Walker()
{
    return {{{-12, 2, -16}, {12, 22, 16}, 0, 21},
            {{-20, 0, -10}, {-8, 8, 10}, 0, 22},
            {{8, 0, -10}, {20, 8, 10}, 0, 22},
            {{0, 10, -26}, {0, 10, -26}, 4}};
}

// Body, the pulsing part, two muzzles of key 4 ahead on +z.
inline std::vector<SubsetShape> Crawler()
{
    return {{{-8, 0, -15}, {8, 12, 15}, 0, 31},
            {{-6, 2, 5}, {6, 14, 20}, 0, 32},
            {{-3, 9, 21}, {-3, 9, 21}, 4},
            {{3, 9, 21}, {3, 9, 21}, 4}};
}

} // namespace shapes

class KindFixture : public ProcessorFixture {
protected:
    static constexpr int TheCell = 2; // row 0, lane 2: origin (0, 0, 0)

    void SetUp() override
    {
        ProcessorFixture::SetUp();
        ClearPools();
        for (int t = 0; t < ShotTypeCount; ++t) {
            ShotSystem::speed[t] = t < ShotEnemyStrecozoid ? 300.0f : -100.0f;
            ShotSystem::damage[t] = 5;
        }
        // The layout the particle pool gives itself when the level builds it.
        ParticleSystem::groups[0] = {ParticleBlendAdditive, 32, 0, 32};
        ParticleSystem::groups[1] = {ParticleBlendAdditive, 32, 32, 64};
        ParticleSystem::groups[2] = {ParticleBlendAdditive, 256, 64, ParticleCapacity};
        ScrollPosition = {0.0f, 0.0f, 0.0f};
        PlayerPosition = {0.0f, 25.0f, -1000.0f};
        PlayerRadius = 22.0f;
        Player::repairing = 0;
        WorkingPlayerState.honeyCapacity = 1000.0f;
        WorkingPlayerState.selectedWeapon = 1; // so that cartridge bonuses count
        plat::SeedRand(7);
        for (int i = 0; i < GameProcessorCount; ++i)
            GameProcessors[i].slot = i;
    }

    static void ClearPools()
    {
        for (ShotRecord& s : ShotSystem::records)
            s = ShotRecord{};
        for (BonusRecord& b : BonusSistem::records)
            b.kind = BonusFree;
        for (ParticleRecord& p : ParticleSystem::records)
            p = ParticleRecord{};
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

    // A shot of the bee's that no body survives, at the height given above the object.
    void Kill(EnemyObject& o, float height)
    {
        ShotSystem::damage[ShotMainGun01] = 1000;
        ShootAt(mathx::Vec3Add(o.position, {0, height, 0}));
        Step();
        ASSERT_EQ(o.state, EnemyDying);
    }

    void WriteEnemyIni(const std::string& text)
    {
        dir.Write("DATA/Enemy/Enemy.ini", text);
        plat::ClearProfileCache();
    }

    // The mesh of these type ids; whole bounds from the union of the drawn subsets.
    void UseMesh(std::vector<int> typeIds, const std::vector<SubsetShape>& subsets)
    {
        Mesh* m = new Mesh();
        m->subsetCount = static_cast<int>(subsets.size());
        mathx::Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        for (const SubsetShape& s : subsets) {
            mathx::Vector3 c = mathx::Vec3Scale(mathx::Vec3Add(s.low, s.high), 0.5f);
            float r = mathx::Vec3Length(mathx::Vec3Subtract(s.high, c));
            m->subsetBounds.push_back({s.key, s.low.x, s.low.y, s.low.z, s.high.x, s.high.y, s.high.z, r, c.x, c.y, c.z});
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

    // Every kind of this work with the model it is drawn with.
    void UseEveryKindsMesh()
    {
        std::vector<int> flowers, walkers, crawlers;
        for (int t = 303; t <= 322; ++t)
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
    void Place(int typeId, mathx::Vector3 at, float yaw = 0.0f)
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

    // A shot of the bee's at a point, standing still until something takes it.
    static int ShootAt(mathx::Vector3 at, int type = ShotMainGun01)
    {
        return ShotSystem::Fire(ShotSidePlayer, type, at, {});
    }
    static std::vector<const ShotRecord*> EnemyShots()
    {
        std::vector<const ShotRecord*> shots;
        for (int s = PlayerShotSlots; s < ShotSlotCount; ++s)
            if (ShotSystem::records[s].used == 1)
                shots.push_back(&ShotSystem::records[s]);
        return shots;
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
    static bool Finite(const mathx::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

    harness::SoundSpy sounds;
};
