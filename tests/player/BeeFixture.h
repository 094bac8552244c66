#pragma once
// The bee flown in a level of the generated data set: whole frames of the game with scripted
// mouse input, or single steps of the bee alone with a chosen frame time, and targets of the
// enemy layer placed in its way through the processor of the cell in view.
#include "play/PlayFixture.h"

#include "app/InputLatches.h"
#include "app/Timer.h"
#include "engine/Graphics.h"
#include "platform/system/IniFile.h"
#include "platform/system/Random.h"
#include "platform/window/Window.h"
#include "world/LevelMeshList.h"
#include "world/LevelStatistics.h"
#include "world/Player.h"
#include "world/PlayerState.h"
#include "world/effects/ShotSystem.h"
#include "world/objects/EnemyObject.h"

#include <filesystem>
#include <string>
#include <vector>

// An enemy-layer object that only stands there: one sphere part, hit and touched by the base.
class StandingTarget : public EnemyObject {};

class BeeTest : public PlayFixture {
protected:
    void TearDown() override { plat::ClearProfileCache(); }

    // One step of the bee alone, with the buttons and latches as they are.
    static void Step(float seconds, int tick100 = 0)
    {
        FrameSeconds = seconds;
        Tick100Ms = tick100;
        Player::Update();
    }

    // Puts the system cursor where the bee will read it in its next step.
    static void CursorAt(int x, int y) { plat::SetCursorPosition(x, y); }

    static int LiveShots(int side)
    {
        int n = 0;
        int first = side == ShotSidePlayer ? 0 : PlayerShotSlots;
        int end = side == ShotSidePlayer ? PlayerShotSlots : ShotSlotCount;
        for (int i = first; i < end; ++i)
            n += ShotSystem::records[i].used == 1 ? 1 : 0;
        return n;
    }

    static void ClearShots()
    {
        for (ShotRecord& s : ShotSystem::records)
            s.used = 0;
    }

    // A target of the enemy layer at a world point, in the first populated cell's processor,
    // which updates, draws and in the end deletes it with the cell's own objects. Drawn with
    // the level mesh of typeId when the level has one.
    static StandingTarget* PlaceTarget(mathx::Vector3 at, int health, float radius = 10.0f, int typeId = 400)
    {
        GameProcessor* holder = nullptr;
        for (GameProcessor& p : GameProcessors)
            if (p.active == 1 && !holder)
                holder = &p;
        if (!holder)
            return nullptr;
        auto* t = new StandingTarget();
        t->Setup(1, 0, at.x, at.y, at.z, 0, 0, 0, typeId);
        t->boundsLow = {at.x - radius, at.y - radius, at.z - radius};
        t->boundsHigh = {at.x + radius, at.y + radius, at.z + radius};
        EnemyObjectPart& part = t->parts[0];
        part.centre = {0, 0, 0};
        part.radius = radius;
        part.boxLow = {-radius, -radius, -radius};
        part.boxHigh = {radius, radius, radius};
        part.alive = part.visible = 1;
        part.health = health;
        part.take = 0;
        part.world = t->world;
        t->hittableCount = 1;
        t->collisionMode = CollisionSphere;
        t->processorSlot = holder->slot;
        t->modelIndex = typeId >= 0 && typeId < TypeIdLimit ? TypeToMesh[typeId] : -1;
        auto** grown = new EnemyObject*[static_cast<size_t>(holder->enemyCount) + 1];
        for (int i = 0; i < holder->enemyCount; ++i)
            grown[i] = holder->enemyObjects[i];
        grown[holder->enemyCount] = t;
        delete[] holder->enemyObjects;
        holder->enemyObjects = grown;
        holder->enemyCount += 1;
        return t;
    }

    // Replaces a file of the mirrored data set for this game only (the mirror is links into
    // the generated set: the link goes, a file of our own takes its place).
    void ReplaceDataFile(const std::string& relative, const std::string& text)
    {
        std::error_code ec;
        std::filesystem::remove(game.Dir().PathOf(relative), ec);
        ASSERT_TRUE(game.Dir().Write(relative, text));
        plat::ClearProfileCache();
    }
};
