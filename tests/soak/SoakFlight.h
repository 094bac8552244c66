#pragma once
// What the soak tests share: a game started windowed into a level, and the checks that play
// keeps every value it moves on the finite numbers: the scroll, the bee, each object of the
// populated cells with the pose and each part of the enemy layer's objects, and the live
// entries of the effect pools.
#include "app/AppState.h"
#include "harness/GameHarness.h"
#include "harness/WindowedOptions.h"
#include "world/CellManager.h"
#include "world/GameProcessor.h"
#include "world/Player.h"
#include "world/effects/BonusSistem.h"
#include "world/effects/DebrisSystem.h"
#include "world/effects/ParticleSystem.h"
#include "world/effects/ShotSystem.h"
#include "world/objects/EnemyObject.h"
#include "world/objects/EnvObject.h"

#include <cmath>
#include <string>

// Use as ASSERT_TRUE(StartSoakLevel(game, level)); startCell as for GameHarness::StartLevel.
inline bool StartSoakLevel(harness::GameHarness& game, int level, int startCell = 2)
{
    if (!harness::GeneratedDataAvailable())
        return false;
    harness::UseWindowedOptions(game.Dir(), harness::VideoMode640x480);
    if (!game.Start() || !game.StartLevel(level, startCell))
        return false;
    game.QuietOverlays(); // no first help, no timed hints: the flight goes on
    return true;
}

inline bool Finite(const mathx::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

inline bool Finite(const mathx::Matrix& m)
{
    for (const auto& row : m.m)
        for (float f : row)
            if (!std::isfinite(f))
                return false;
    return true;
}

// The first live pool entry with a value that is not finite, described; empty when all are.
inline std::string NonFiniteInPools()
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

// The first position or pose that is not finite, described; empty when all are.
inline std::string NonFinitePosition()
{
    if (!Finite(ScrollPosition))
        return "the scroll";
    if (!Finite(PlayerPosition) || !Finite(Player::localPosition) || !Finite(Player::rotation) ||
        !Finite(Player::bodyMatrix) || !Finite(Player::leftWingMatrix) || !std::isfinite(WingAngle))
        return "the bee";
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

// One frame of a soak, drawn when its number is a multiple of ten: what went wrong, or empty.
inline std::string SoakFrame(harness::GameHarness& game, int frame)
{
    game.DrawFrames(frame % 10 == 0);
    if (game.RunFrames(1) != 1)
        return "no frame ran";
    if (AppState != AppStateId::PlayLevel)
        return "play ended";
    return NonFinitePosition() + NonFiniteInPools();
}
