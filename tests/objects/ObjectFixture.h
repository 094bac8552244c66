#pragma once
// A kind of enemy-layer object that only records which of its operations ran, and the set-up
// the game processor would give one: parts with their boxes, spheres and bounds, a fresh
// shot pool and the bee placed away from everything.
#include "app/LogFile.h"
#include "app/Timer.h"
#include "harness/TempWorkDir.h"
#include "platform/system/IniFile.h"
#include "world/CellManager.h"
#include "world/LevelStatistics.h"
#include "world/Player.h"
#include "world/PlayerState.h"
#include "world/effects/ShotSystem.h"
#include "world/objects/EnemyObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

struct PartShape {
    mathx::Vector3 boxLow, boxHigh, centre;
    float radius;
};

class ObjectFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::ClearProfileCache();
        ASSERT_EQ(LogFile::Open("LogFile.txt"), 1);
        for (ShotRecord& s : ShotSystem::records)
            s = ShotRecord{};
        for (int t = 0; t < ShotTypeCount; ++t) {
            ShotSystem::speed[t] = t < ShotEnemyStrecozoid ? 300.0f : -100.0f;
            ShotSystem::damage[t] = 5;
        }
        ScrollPosition = {0.0f, 0.0f, 0.0f};
        PlayerPosition = {0.0f, 25.0f, -1000.0f}; // far behind everything
        PlayerRadius = 5.0f;
        Player::repairing = 0;
        WorkingPlayerState = PlayerState{};
        ClearLevelStatistics();
        FrameSeconds = 0.02f;
    }
    void TearDown() override
    {
        probe.Release();
        LogFile::Forget();
        plat::ClearProfileCache();
    }

    // An object at position with the given parts, all alive and visible, hittable, with the
    // whole-object bounds as given (relative to the position).
    void Build(mathx::Vector3 at, std::vector<PartShape> shapes, mathx::Vector3 low, mathx::Vector3 high,
               int mode = CollisionBox, int attachCount = 0, int typeId = 400)
    {
        probe.Setup(static_cast<int>(shapes.size()), attachCount, at.x, at.y, at.z, 0, 0, 0, typeId);
        probe.boundsLow = mathx::Vec3Add(at, low);
        probe.boundsHigh = mathx::Vec3Add(at, high);
        for (size_t i = 0; i < shapes.size(); ++i) {
            EnemyObjectPart& p = probe.parts[i];
            p.boxLow = shapes[i].boxLow;
            p.boxHigh = shapes[i].boxHigh;
            p.centre = shapes[i].centre;
            p.radius = shapes[i].radius;
            p.alive = 1;
            p.visible = 1;
            p.take = 7;
        }
        probe.hittableCount = static_cast<int>(shapes.size());
        probe.collisionMode = mode;
        probe.collisionChecks = 1;
        probe.state = EnemyWaiting;
        probe.active = 1;
    }

    static int Shoot(mathx::Vector3 at, int type = ShotMainGun01)
    {
        return ShotSystem::Fire(ShotSidePlayer, type, at, {});
    }

    // One 20 x 20 x 20 part centred on the object, radius 10.
    static PartShape Cube(mathx::Vector3 centre = {0, 10, 0}, float half = 10.0f)
    {
        return {{centre.x - half, centre.y - half, centre.z - half},
                {centre.x + half, centre.y + half, centre.z + half},
                centre,
                half};
    }

    harness::TempWorkDir dir;
    ProbeKind probe;
};
