// Every level flown for three minutes of game time at 20 ms frames under seeded random mouse
// motion and both buttons, with the effect pools kept busy by random shots, effects, debris,
// bonuses and blob shadows, drawing every tenth frame: nothing may crash, trip a sanitizer or
// put a position of the scroll, of any object or of anything in the pools off the finite numbers.
#include "app/AppState.h"
#include "harness/GameHarness.h"
#include "harness/WindowedOptions.h"
#include "world/CellManager.h"
#include "world/GameProcessor.h"
#include "world/Player.h"
#include "world/PlayerState.h"
#include "world/effects/BonusSistem.h"
#include "world/effects/DebrisSystem.h"
#include "world/effects/ParticleSystem.h"
#include "world/effects/ShadowSprites.h"
#include "world/effects/ShotSystem.h"
#include "world/objects/EnemyObject.h"
#include "world/objects/EnvObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <set>
#include <string>

namespace {

constexpr int FramesPerLevel = 3 * 60 * 50;

bool Finite(const mathx::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool Finite(const mathx::Matrix& m)
{
    for (const auto& row : m.m)
        for (float f : row)
            if (!std::isfinite(f))
                return false;
    return true;
}

// The first live pool entry with a value that is not finite, described; empty when all are.
std::string NonFiniteInPools()
{
    for (int s = 0; s < ShotSlotCount; ++s) {
        const ShotRecord& r = ShotSystem::records[s];
        if (r.used && (!Finite(r.position) || !Finite(r.world)))
            return "shot " + std::to_string(s);
    }
    for (int s = 0; s < ParticleCapacity; ++s) {
        const ParticleRecord& p = ParticleSystem::records[s];
        bool vertices = true;
        for (int v = 0; v < QuadVertexCount; ++v) {
            const ColoredVertex& c = ParticleSystem::vertices[QuadVertexCount * s + v];
            vertices = vertices && std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.z);
        }
        if (p.used && (!Finite(p.position) || !std::isfinite(p.colourT) || !std::isfinite(p.phaseTimer) || !vertices))
            return "particle " + std::to_string(s);
    }
    for (int s = 0; s < DebrisCapacity; ++s) {
        const DebrisRecord& d = DebrisSystem::records[s];
        if (d.used && (!Finite(d.position) || !Finite(d.direction) || !std::isfinite(d.speed) || !Finite(d.world)))
            return "debris piece " + std::to_string(s);
    }
    for (int s = 0; s < BonusCapacity; ++s) {
        const BonusRecord& b = BonusSistem::records[s];
        if (b.kind != BonusFree && (!Finite(b.position) || !std::isfinite(b.bobHeight) || !Finite(b.world)))
            return "bonus " + std::to_string(s);
    }
    return {};
}

// What the bee and the enemies will ask of the effect pools, at random around the view; some
// bonuses fall where the bee is, so that collecting runs too.
void KeepPoolsBusy(std::mt19937& random, int shadows[8])
{
    std::uniform_int_distribution<int> chance(0, 99), across(-150, 150), along(-40, 400), kind(-1, 9), cell(0, 15);
    mathx::Vector3 at{ScrollPosition.x + across(random), static_cast<float>(chance(random)), ScrollPosition.z + along(random)};
    if (chance(random) < 20)
        ShotSystem::Fire(chance(random) % 2, chance(random) % ShotTypeCount, at, {0, across(random) * 0.01f, 0});
    if (chance(random) < 30)
        ParticleSystem::EmitEffect(kind(random), at, 0.5f + chance(random) * 0.05f);
    if (chance(random) < 3)
        DebrisSystem::Spawn(at.x, at.y, at.z, chance(random) % 3, chance(random) % 10, chance(random) * 0.02f);
    if (chance(random) < 4) {
        mathx::Vector3 drop = chance(random) < 50 ? PlayerPosition : at;
        int which = chance(random) % 3;
        if (which == 0)
            BonusSistem::Drop(1 + chance(random) % BonusLastKind, drop.x, 3, drop.z);
        else if (which == 1)
            BonusSistem::DropRandom(drop.x, 3, drop.z);
        else
            BonusSistem::DropMixed(drop.x, 3, drop.z);
    }
    if (chance(random) < 10) {
        int& shadow = shadows[chance(random) % 8];
        if (shadow != NoShadow)
            ShadowSprites::Remove(shadow);
        shadow = ShadowSprites::Add(at.x, 0.5f, at.z, cell(random), 1 + chance(random) % 10);
    }
}

// The first type id of each type-id row with an object that has acted (state 3 or later).
void NoteKindsThatActed(std::set<int>& rows)
{
    for (const GameProcessor& p : GameProcessors)
        for (int i = 0; p.active == 1 && i < p.enemyCount; ++i)
            if (const EnemyTypeRow* row = FindEnemyTypeRow(p.enemyObjects[i]->typeId);
                row && p.enemyObjects[i]->state >= EnemyActing)
                rows.insert(row->first);
}

// The first position that is not finite, described; empty when all are.
std::string NonFinitePosition()
{
    if (!Finite(ScrollPosition))
        return "the scroll";
    for (const GameProcessor& p : GameProcessors) {
        if (p.active != 1)
            continue;
        for (int i = 0; i < p.envCount; ++i)
            if (!Finite(p.envObjects[i]->position))
                return "environment object " + std::to_string(i) + " of cell " + std::to_string(p.cell);
        for (int i = 0; i < p.enemyCount; ++i) {
            const EnemyObject& o = *p.enemyObjects[i];
            // A heading gone NaN shows in the yaw and the matrices before any position.
            if (!Finite(o.position) || !Finite(o.rotation) || !Finite(o.velocity) || !Finite(o.world) ||
                !std::isfinite(o.targetHeading) || !Finite(o.gaugeMatrix))
                return "enemy-layer object " + std::to_string(i) + " of cell " + std::to_string(p.cell);
            for (int j = 0; j < o.partCount; ++j)
                if (!Finite(o.parts[j].worldPosition) || !Finite(o.parts[j].world))
                    return "a part of enemy-layer object " + std::to_string(i) + " of cell " + std::to_string(p.cell);
        }
    }
    return {};
}

class Soak : public ::testing::TestWithParam<int> {};

TEST_P(Soak, ThreeMinutesOfRandomPlay)
{
    const int level = GetParam();
    ASSERT_TRUE(harness::GeneratedDataAvailable());
    harness::GameHarness game(harness::DataSet::Generated);
    harness::UseWindowedOptions(game.Dir(), harness::VideoMode640x480);
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(game.StartLevel(level));

    std::mt19937 random(20260 + static_cast<unsigned>(level));
    std::uniform_int_distribution<int> motion(-40, 40), chance(0, 99);
    bool left = false, right = false;
    int shadows[8] = {NoShadow, NoShadow, NoShadow, NoShadow, NoShadow, NoShadow, NoShadow, NoShadow};
    WorkingPlayerState.selectedWeapon = 1 + level % 4;
    std::set<int> acted;
    for (int frame = 0; frame < FramesPerLevel; ++frame) {
        KeepPoolsBusy(random, shadows);
        game.MoveMouse(motion(random), motion(random));
        if (chance(random) < 5) {
            left = !left;
            left ? game.PressLeft() : game.ReleaseLeft();
        }
        if (chance(random) < 3) {
            right = !right;
            right ? game.PressRight() : game.ReleaseRight();
        }
        game.DrawFrames(frame % 10 == 0);
        ASSERT_EQ(game.RunFrames(1), 1) << "frame " << frame;
        ASSERT_EQ(AppState, AppStateId::PlayLevel) << "frame " << frame;
        std::string bad = NonFinitePosition() + NonFiniteInPools();
        ASSERT_TRUE(bad.empty()) << bad << " at frame " << frame;
        NoteKindsThatActed(acted);
    }
    std::string kinds;
    for (int first : acted) {
        kinds += ' ';
        kinds += std::to_string(first);
    }
    std::printf("level %d: kinds that acted, by the first id of their row:%s\n", level, kinds.c_str());
    EXPECT_TRUE(acted.count(303)) << "flowers";
    // Two levels where the flowers, the four walkers and both crawlers all come into play.
    if (level == 5 || level == 10) {
        for (int first : {303, 350, 464, 478, 486, 502, 524})
            EXPECT_TRUE(acted.count(first)) << "the kind of type " << first;
    }
    EXPECT_GT(ScrollPosition.z, 1000.0f);
    game.DrawFrames(true);
    EXPECT_EQ(game.Finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, Soak, ::testing::Range(1, 11), [](const auto& info) {
    return "Level" + std::to_string(info.param);
});

} // namespace
