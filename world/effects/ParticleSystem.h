#pragma once
// The pool of screen-facing textured quads behind every small effect of play: hit flashes,
// coloured bursts, the sparkle of a full flower and the "ZZZ" of a beaten enemy. Callers ask
// for one of nine numbered effects; the pool fills, animates and draws the quads in three
// groups, one texture and one draw each. Created and destroyed with the level.
#include "engine/ColoredVertex.h"
#include "platform/gfx/Types.h"
#include "platform/mathx/Matrix.h"
#include "world/effects/SpritePool.h"

constexpr int ParticleCapacity = 320;
constexpr int ParticleGroupCount = 3;
constexpr int ParticleEffectCount = 9;
constexpr int FlipbookFrames = 32;

enum ParticlePhase : int {
    ParticleFadeIn = 1,
    ParticleHold = 2,
    ParticleFadeOut = 3,
};

enum ParticleBlend : int {
    ParticleBlendAdditive = 0, // ONE, ONE
};

enum ParticleEffect : int {
    EffectEnemyHit = 0,
    EffectPlayerHit = 1,
    EffectSparkle = 2,
    EffectBurstPurple = 3,
    EffectBurstGreen = 4,
    EffectBurstCyan = 5,
    EffectBurstRed = 6,
    EffectBurstWhite = 7,
    EffectZzz = 8,
};

struct ParticleGroup {
    int blendMode;
    int count;
    int firstSlot;
    int endSlot; // exclusive
};

struct ParticleRecord {
    int used;
    int cell;
    int flipbook; // 1: the cell advances and the particle ends after its last frame
    mathx::Vector3 position;
    mathx::Vector3 velocity; // units per second
    int moving;
    float size; // half the side of the quad
    float phaseTimer;
    float colourT; // 0 the start colour, 1 the end colour
    float colourRate;
    int phase; // ParticlePhase
    int frameLimit;
    float fadeInTime, holdTime, fadeOutTime;
    int fading;
    gfx::ColorValue startColour, endColour;
};

// A colour as a vertex's ARGB word: each channel 0 at or below 0, 255 at or above 1.
uint32_t PackColour(const gfx::ColorValue& colour);

class ParticleSystem {
public:
    static ParticleGroup groups[ParticleGroupCount];
    static ParticleRecord records[ParticleCapacity];
    static ColoredVertex vertices[QuadVertexCount * ParticleCapacity];
    static SpritePool pool;

    static int Init();
    static int Destroy();
    // Returns the slot of the last particle placed; a kind outside 0..8 places nothing and returns 0.
    static int EmitEffect(int kind, mathx::Vector3 position, float scale);
    static int Update();
    static int Draw();

    // The group's first free slot, or its first slot when all are busy (that particle is replaced).
    static int FindFree(int group);
    static int SetParticle(int slot, int colourSet, mathx::Vector3 position, mathx::Vector3 velocity, float life,
                           float fadeInFraction, float fadeOutFraction, float size, int cell, int frameLimit,
                           int flipbook);
    static int Kill(int slot);

    // For a particle that follows something else: its quad around (x, y) at depth z, its
    // stored position unchanged; and the start of its fade-out at the next update.
    static int MoveQuad(int slot, float x, float y, float z);
    static int FadeOut(int slot, int fading);
};
