#pragma once
// The pool of 256 flat blob shadows lying on the ground, placed where falling pieces land and
// drawn multiplied over the terrain in one draw. Owned by the shadow plane, which creates
// and destroys it (also around a device reset, which empties it).
//
// A handle names a slot and the slot's generation: a handle kept across a reset, or kept
// after its shadow was removed, removes nothing once the slot has been given out again.
#include "engine/ColoredVertex.h"
#include "world/effects/SpritePool.h"

#include <cstdint>

constexpr int ShadowSpriteCapacity = 256;
constexpr int NoShadow = -100;

class ShadowSprites {
public:
    static SpritePool pool;
    static int used[ShadowSpriteCapacity];
    static ColoredVertex vertices[QuadVertexCount * ShadowSpriteCapacity];

    // A blob of atlas cell `cell` (0..15), 3 x size across, flat at height y; NoShadow when
    // all slots are taken.
    static int Add(float x, float y, float z, int cell, float size);
    // The handle must be one that Add returned; a stale one changes nothing.
    static void Remove(int handle);
    static int SlotOf(int handle) { return handle & (ShadowSpriteCapacity - 1); }

    static int Init();
    static int Destroy();
    static int Upload();
    static int Draw();

private:
    static int HandleOf(int slot);
    // Bumped each time a slot is freed; never reset, so old handles stay stale for the run.
    static uint32_t generations[ShadowSpriteCapacity];
};
