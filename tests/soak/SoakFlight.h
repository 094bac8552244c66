#pragma once
// What the soak tests share: a game started into a level in a small window with plain lights,
// and the check that play keeps every position it moves on the finite numbers (the scroll,
// each object of the populated cells, and the pose and each part of the enemy layer's objects).
#include "app/AppState.h"
#include "app/Options.h"
#include "harness/GameHarness.h"
#include "world/CellManager.h"
#include "world/GameProcessor.h"
#include "world/objects/EnemyObject.h"
#include "world/objects/EnvObject.h"

#include <cmath>
#include <string>

// Use as ASSERT_TRUE(StartSoakLevel(game, level)).
inline bool StartSoakLevel(harness::GameHarness& game, int level)
{
    constexpr int Mode640x480 = 1; // a row of the video mode table
    if (!harness::GeneratedDataAvailable())
        return false;
    Options options{};
    options.videoMode = Mode640x480;
    options.lightQuality = 1;
    game.Dir().Write("DATA/options.dat", std::string(reinterpret_cast<const char*>(&options), sizeof options));
    return game.Start() && game.StartLevel(level);
}

inline bool Finite(const mathx::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The first position that is not finite, described; empty when all are.
inline std::string NonFinitePosition()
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
            if (!Finite(o.position) || !Finite(o.rotation))
                return "enemy-layer object " + std::to_string(i) + " of cell " + std::to_string(p.cell);
            for (int j = 0; j < o.partCount; ++j) {
                const mathx::Matrix& m = o.parts[j].world;
                if (!Finite(o.parts[j].worldPosition) || !Finite({m.m[3][0], m.m[3][1], m.m[3][2]}))
                    return "a part of enemy-layer object " + std::to_string(i) + " of cell " + std::to_string(p.cell);
            }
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
    return NonFinitePosition();
}
