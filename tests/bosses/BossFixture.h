#pragma once
// A boss made the way play makes one: placed in a cell, populated by the game processor from a
// model shaped like the generated one, with the fixture's own Enemy.ini, stepped frame by frame
// through the processor (so the update window is the real one). The scroll stands still, as at
// a boss stop; the bee stands in front of the boss unless a test moves it.
#include "NewShots.h"
#include "enemies/EnemyFixture.h"

#include "world/ScreenFlags.h"
#include "world/objects/CrawlingBosses.h"
#include "world/objects/SpiderBoss.h"
#include "world/objects/WingedBosses.h"

#include <cmath>

namespace shapes {

// The core low in front, the big body that pulses and swells, two muzzles of key 4 high up.
inline std::vector<PartShape> SnailBoss()
{
    return {{{-9, 11, 17}, {9, 29, 35}, 0, 41},
            {{-30, 0, -45}, {30, 60, 60}, 0, 42},
            {{-9, 45, 62}, {-9, 45, 62}, 4},
            {{9, 45, 62}, {9, 45, 62}, 4}};
}

// As the snail, with a mouth muzzle of key 3 as well.
inline std::vector<PartShape> CaterpillarBoss()
{
    return {{{-8, 10, -8}, {8, 26, 8}, 0, 41},
            {{-20, 0, -70}, {20, 40, 50}, 0, 42},
            {{0, 18, 52}, {0, 18, 52}, 3},
            {{-10, 40, 44}, {-10, 40, 44}, 4},
            {{10, 40, 44}, {10, 40, 44}, 4}};
}

// Body and two legs, as the walkers; muzzles of key 4 at the fangs, facing -z.
inline std::vector<PartShape> SpiderBoss()
{
    return {{{-30, 6, -46}, {30, 50, 55}, 0, 43},
            {{-62, 0, -40}, {-18, 30, 10}, 0, 44},
            {{18, 0, -40}, {62, 30, 10}, 0, 44},
            {{-6, 16, -46}, {-6, 16, -46}, 4},
            {{6, 16, -46}, {6, 16, -46}, 4}};
}

// Body and two wings along x; a nose muzzle of key 3 and two guns of key 4, facing -z.
inline std::vector<PartShape> WingedBoss()
{
    return {{{-15, -15, -40}, {15, 15, 20}, 0, 45},
            {{-66, -2, -20}, {0, 2, 10}, 0, 46},
            {{0, -2, -20}, {66, 2, 10}, 0, 46},
            {{0, -2, -40}, {0, -2, -40}, 3},
            {{-11, -5, -27}, {-11, -5, -27}, 4},
            {{11, -5, -27}, {11, -5, -27}, 4}};
}

} // namespace shapes

constexpr int BossTypes[] = {991, 992, 993, 994, 995};
constexpr float Pi = 3.14159265f;

inline const char* const BossIni = "[BOSS_01]\nhave=300\ntake=20\n[BOSS_02]\nhave=375\ntake=21\n"
                                   "[BOSS_03]\nhave=450\ntake=22\n[BOSS_04]\nhave=525\ntake=23\n"
                                   "[BOSS_05]\nhave=600\ntake=24\n";

class BossFixture : public EnemyFixture {
protected:
    void SetUp() override
    {
        EnemyFixture::SetUp();
        WriteEnemyIni(BossIni);
        UseMesh({991}, shapes::SnailBoss());
        UseMesh({992}, shapes::SpiderBoss());
        UseMesh({993, 995}, shapes::WingedBoss());
        UseMesh({994}, shapes::CaterpillarBoss());
        ScrollSpeed = 0.0f;
        BossBarVisible = 1;
        BossBarLength = 0.0f;
        PlayerPosition = {0.0f, 25.0f, 100.0f}; // in front of the boss, as the bee always is
    }

    // The boss of the type, placed and populated alone in the cell; its first frame run.
    EnemyObject& Boss(int typeId, mathx::Vector3 at = {0, 0, 200}, float yaw = 0.0f)
    {
        Place(typeId, at, yaw);
        Populate();
        Step(); // new: it only becomes active
        return Object(0);
    }

    // The cell emptied for the next case: no boss, no shots, no sounds heard, the view back.
    void Reset()
    {
        GameProcessors[0].DestoryGameProcessor();
        EnemyLevelData[TheCell] = EnemyCellRecord{};
        for (ShotRecord& s : ShotSystem::records)
            s.used = 0;
        sounds.Clear();
        ScrollPosition = {};
    }

    // The boss until it acts; the frames that took, or -1.
    int UntilActing(EnemyObject& o, int limit = 2000)
    {
        return StepUntil([&] { return o.state == EnemyActing; }, limit);
    }

    // Frames of dt seconds until done holds after one, at most limit; the frames, or -1.
    template <class Done>
    int StepFor(float dt, Done done, int limit)
    {
        FrameSeconds = dt;
        int n = StepUntil(done, limit);
        FrameSeconds = 0.02f;
        return n;
    }

    static float FullHealth(EnemyObject& o)
    {
        if (auto* b = dynamic_cast<SlugBossBody*>(&o))
            return b->fullHealth;
        if (auto* b = dynamic_cast<Boss02*>(&o))
            return b->fullHealth;
        if (auto* b = dynamic_cast<Boss03*>(&o))
            return b->fullHealth;
        return dynamic_cast<Boss05&>(o).fullHealth;
    }

    // The killing shot: far more than the core has left.
    void Kill(EnemyObject& o)
    {
        ShotSystem::damage[ShotMainGun01] = 100000;
        mathx::Vector3 at = mathx::Vec3Add(o.position, o.parts[0].centre);
        ShootAt(o.collisionMode == CollisionBox ? mathx::Vec3Add(o.position, {0, 15, 0}) : at);
        Step();
        ShotSystem::damage[ShotMainGun01] = 5;
        ASSERT_EQ(o.state, EnemyDying);
    }

    static bool Inside(const EnemyObject& o)
    {
        return InsideUpdateWindow(o.position.x, o.position.y, o.position.z);
    }

    static int BonusCount()
    {
        int n = 0;
        for (const BonusRecord& b : BonusSistem::records)
            n += b.kind != BonusFree;
        return n;
    }
};
