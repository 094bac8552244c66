#pragma once
// A level of the generated data set built as the menu builds one, its effect pools empty, and
// objects of the enemy layer made as the game processor makes them, from the level's own
// models, then stepped one frame at a time on a fixed clock with the bee and the view placed
// by the test. Kinds whose type ids have no model in the built-in level tables borrow the
// model of a type that has one.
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
#include "world/effects/ShadowSprites.h"
#include "world/effects/ShotSystem.h"
#include "world/objects/EnemyObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using V = mathx::Vector3;

// Models borrowed by the kinds the level tables hold no model for.
constexpr int BadMushroomModel = 330; // cap, stem, five burst pieces
constexpr int FlytrapModel = 338;     // head, stalk, three mouths, five burst pieces
constexpr int LadybugModel = 514;

class KindsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(harness::GeneratedDataAvailable()) << "the build generates the data set";
        ASSERT_TRUE(game.Start());
        ASSERT_TRUE(game.StartLevel(1));
        game.QuietOverlays(); // a new game's first help would hold the world
        game.DrawFrames(false);
        saved.assign(std::begin(TypeToMesh), std::end(TypeToMesh));
        for (ShotRecord& s : ShotSystem::records)
            s.used = 0;
        for (BonusRecord& b : BonusSistem::records)
            b.kind = BonusFree;
        for (DebrisRecord& d : DebrisSystem::records)
            d.used = 0;
        plat::SeedRand(2024);
        FrameSeconds = 0.02f;
        ScrollPosition = {0, 0, 0};
        PlayerPosition = {0, 25, -1000}; // far behind everything
        PlayerRadius = 23.0f;
        Player::repairing = 0;
        WorkingPlayerState.levelHoney = 100;
        WorkingPlayerState.kills = 0;
        WorkingPlayerState.selectedWeapon = 1;
        HutFlashActive = 0;
        ClearLevelStatistics();
        spy = std::make_unique<harness::SoundSpy>(); // over the sounds the level loaded
    }
    void TearDown() override
    {
        spy.reset();
        for (auto& o : objects) {
            o->ReleaseShadows();
            o->Release();
        }
        objects.clear();
        std::copy(saved.begin(), saved.end(), std::begin(TypeToMesh));
    }

    // An object of typeId at a place, as the game processor makes it; modelOf names the type
    // whose model it is drawn with (0: its own).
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

    // Frames of the object alone, as its processor runs it while it is in the window.
    static void Step(EnemyObject& o, int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            o.Update();
    }

    // Steps until the object reaches the state, at most frames; true when it did.
    static bool StepUntilState(EnemyObject& o, int state, int frames)
    {
        for (int i = 0; i < frames && o.state != state; ++i)
            o.Update();
        return o.state == state;
    }

    // A shot of the bee's main gun standing at a point (shots move only in the effects update).
    static int ShootAt(V at) { return ShotSystem::Fire(ShotSidePlayer, ShotMainGun01, at, {}); }

    // Shoots a part of the object, one shot a frame, until it is shot off; the frames it took.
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

    static int UsedShots(int side)
    {
        int n = 0;
        for (int i = side == ShotSidePlayer ? 0 : PlayerShotSlots; i < (side == ShotSidePlayer ? PlayerShotSlots : ShotSlotCount); ++i)
            n += ShotSystem::records[i].used;
        return n;
    }
    static int UsedShadows()
    {
        int n = 0;
        for (int u : ShadowSprites::used)
            n += u;
        return n;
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

    static bool Finite(const V& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

    harness::GameHarness game{harness::DataSet::Generated};
    std::unique_ptr<harness::SoundSpy> spy;
    std::vector<std::unique_ptr<EnemyObject>> objects;
    std::vector<int> saved;
};
