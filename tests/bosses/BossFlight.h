#pragma once
// A level of the generated data set flown from a few cells before its boss: the boss found in
// the populated cells, and the bee steered at it under the mouse with the fire button held,
// as a player would beat it. The bee may be kept in honey; the boss is never touched.
#include "NewShots.h"
#include "play/PlayFixture.h"

#include "app/Timer.h"
#include "world/Player.h"
#include "world/PlayerState.h"
#include "world/effects/ShotSystem.h"
#include "world/objects/EnemyObject.h"

#include <algorithm>
#include <cmath>

constexpr int FirstBossType = 991;
constexpr int LastBossType = 995;
constexpr int BossStopCell = 202;
constexpr int LevelEndCell = 212;
constexpr int BeforeTheBoss = 187; // row 37, lane 2: three corridor cells before the stop

// The boss of the populated cells, or null.
inline EnemyObject* FindBoss()
{
    for (GameProcessor& p : GameProcessors)
        for (int i = 0; p.active == 1 && i < p.enemyCount; ++i)
            if (p.enemyObjects[i]->typeId >= FirstBossType && p.enemyObjects[i]->typeId <= LastBossType)
                return p.enemyObjects[i];
    return nullptr;
}

class BossFlight : public PlayFixture {
protected:
    // Mouse motion that brings the bee over x and to ahead units in front of the scroll.
    void SteerAt(float x, float ahead)
    {
        float across = (x - PlayerPosition.x) * 400.0f / PlayerReach;
        float down = (Player::localPosition.z - ahead) * 4.0f; // 4 pixels down bring it back a unit
        game.MoveMouse(static_cast<int>(std::clamp(across, -60.0f, 60.0f)),
                       static_cast<int>(std::clamp(down, -40.0f, 40.0f)));
    }

    static void KeepHoney() { WorkingPlayerState.levelHoney = WorkingPlayerState.honeyCapacity; }

    // One frame with the bee fed and, when aiming, steered at the boss: where it will be when
    // the shot gets there, and weaving 20 units to and fro in 3 s as a player does (a shot
    // steps 30 units in a 100 ms frame, so from one distance all of them could be tested on
    // either side of a thin core), with the gun rather than the bee in line. It keeps short of the spider boss's long front legs, which
    // it would otherwise fly into and beat by touch.
    void Frame(bool aim)
    {
        KeepHoney();
        if (aim)
            if (EnemyObject* boss = FindBoss()) {
                weave += FrameSeconds;
                float flight = (boss->position.z - PlayerPosition.z) / ShotSystem::speed[ShotMainGun01];
                SteerAt(boss->position.x + boss->velocity.x * flight - MainGunMuzzle.x, 120.0f + 20.0f * std::sin(weave * 2.0944f));
            }
        game.RunFrames(1);
    }

    float weave = 0; // seconds of aimed flight
};
