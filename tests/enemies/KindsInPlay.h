#pragma once
// The kinds of the enemy layer met in levels of the generated data set, the bee flown at them
// as a player would: placements found in the level's own files, the level started a row
// before them, the live object followed through its cell's processor, the bee steered across
// the corridor and its guns held. Frames are drawn only where a test captures one.
#include "player/BeeFixture.h"

#include "world/LevelData.h"
#include "world/LevelRecords.h"
#include "world/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

struct KindPlacement {
    int level;
    int cell;
    EnemyEntry entry;
    std::vector<EnemyEntry> cellEntries; // the used entries of its cell, in order
};

class KindsInPlay : public BeeTest {
protected:
    // The first placement of a type that pick() takes in the lane-2 corridor rows that a
    // level can start a row before (2..7, 16..19, 22..27, 30..34, 36..39).
    static std::optional<KindPlacement> FindPlacement(int level, const std::function<bool(int)>& pick)
    {
        char name[64];
        std::snprintf(name, sizeof name, "%s/DATA/Enemy/EneLevData_%02d.dat", harness::GeneratedDataDir().c_str(),
                      level);
        std::string bytes;
        if (FILE* f = std::fopen(name, "rb")) {
            char buf[65536];
            for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
                bytes.append(buf, n);
            std::fclose(f);
        }
        auto records = std::make_unique<EnemyCellRecord[]>(CellTotal);
        LevelData::EnemyRecordsFromBytes(bytes.data(), bytes.size(), records.get());
        for (int row : {2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 22, 23, 24, 25, 26, 27, 30, 31, 32, 33, 34, 36, 37, 38, 39}) {
            int cell = CellLanes * row + 2;
            for (const EnemyEntry& e : records[cell].entries) {
                if (e.used != 1 || !pick(e.typeId))
                    continue;
                KindPlacement p{level, cell, e, {}};
                for (const EnemyEntry& other : records[cell].entries)
                    if (other.used == 1)
                        p.cellEntries.push_back(other);
                return p;
            }
        }
        return std::nullopt;
    }

    // The level started a row before the placement. Use as ASSERT_TRUE(Start(p)).
    bool Start(const KindPlacement& p) { return Play(p.level, p.cell - CellLanes); }

    // The live object of a placement, once its cell is populated; null before.
    static EnemyObject* Live(const KindPlacement& p)
    {
        for (GameProcessor& g : GameProcessors) {
            if (g.active != 1 || g.cell != p.cell)
                continue;
            for (int i = 0; i < g.enemyCount; ++i) {
                EnemyObject* o = g.enemyObjects[i];
                if (o->typeId == p.entry.typeId && o->position.x == p.entry.position[0] &&
                    o->position.z == p.entry.position[2])
                    return o;
            }
        }
        return nullptr;
    }

    // Flies on until the placement's object exists, and answers it.
    EnemyObject* Meet(const KindPlacement& p)
    {
        EnemyObject* o = nullptr;
        FlyUntil([&] { return (o = Live(p)) != nullptr; }, 60);
        return o;
    }

    // The bee held over world x, as far as the steering reaches.
    static void SteerTo(float x)
    {
        float limit = 400.0f * ScreenScaleX;
        Player::localPosition.x = std::clamp((x - ScrollPosition.x) / PlayerReach * limit, -limit, limit);
    }
    // As far across from x as the bee goes.
    static void SteerAwayFrom(float x) { SteerTo(x > ScrollPosition.x ? ScrollPosition.x - 100 : ScrollPosition.x + 100); }

    // Runs until done holds, at most seconds of game time, steering with steer() before each frame.
    template <class Done, class Steer>
    bool FlySteering(Done done, Steer steer, double seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 50); ++i) {
            steer();
            game.RunFrames(1);
            if (done())
                return true;
        }
        return false;
    }

    // Enemy shots of a type within reach of a point in x and z.
    static int EnemyShotsNear(mathx::Vector3 at, float reach, int type)
    {
        int n = 0;
        for (int s = PlayerShotSlots; s < ShotSlotCount; ++s) {
            const ShotRecord& r = ShotSystem::records[s];
            n += r.used == 1 && r.type == type && std::fabs(r.position.x - at.x) < reach &&
                 std::fabs(r.position.z - at.z) < reach;
        }
        return n;
    }

    static int ZzzNear(mathx::Vector3 at)
    {
        int n = 0;
        for (const ParticleRecord& p : ParticleSystem::records)
            n += p.used == 1 && p.cell >= 16 && p.cell <= 18 && std::fabs(p.position.x - at.x) < 8 &&
                 std::fabs(p.position.z - at.z) < 8;
        return n;
    }

    // Two frames drawn (the play frame keeps the last picture where nothing draws), the last
    // kept as a PNG when ORVANEL_CAPTURE_DIR names a folder; false when the frame is one flat colour.
    bool Capture(const std::string& name)
    {
        game.DrawFrames(true);
        game.RunFrames(2);
        game.DrawFrames(false);
        if (const char* dir = std::getenv("ORVANEL_CAPTURE_DIR"))
            game.CaptureFrame(std::string(dir) + "/" + name + ".png");
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        if (!game.ReadFrame(rgba, w, h) || rgba.empty())
            return false;
        for (size_t i = 4; i < rgba.size(); i += 4)
            if (rgba[i] != rgba[0] || rgba[i + 1] != rgba[1] || rgba[i + 2] != rgba[2])
                return true;
        return false;
    }
};
