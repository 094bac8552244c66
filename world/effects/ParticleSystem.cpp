/*
 * Keeps a fixed array of particles and a parallel array of quad vertices, four corners per slot in
 * world space. EmitEffect turns a table row into SetParticle calls, Update ages, moves and
 * recolours the vertices in place, and Draw sends each group's whole slot range. Emitting and
 * killing change only the array in memory; the upload at the end of Update passes it on, so Update
 * has to run between an emit and the Draw that shows it. Slot numbers are the only link to a
 * particle and are reused without notice.
 */
#include "world/effects/ParticleSystem.h"

#include "app/Timer.h"
#include "engine/Graphics.h"
#include "engine/LightManager.h"
#include "engine/TextureSlot.h"
#include "platform/system/Random.h"

using mathx::Vector3;

ParticleGroup ParticleSystem::groups[ParticleGroupCount];
ParticleRecord ParticleSystem::records[ParticleCapacity];
ColoredVertex ParticleSystem::vertices[QuadVertexCount * ParticleCapacity];
SpritePool ParticleSystem::pool;

namespace {

TextureSlot GroupTextures[ParticleGroupCount];

const char* const GroupTexturePaths[ParticleGroupCount] = {
    "DATA/SFx/EnemyHit.dds",
    "DATA/SFx/PlayerHit.dds",
    "DATA/SFx/Sparkle.dds",
};

// 8 x 4 gives 32 cells, one for each of the FlipbookFrames.
constexpr int AtlasColumns = 8;
constexpr int AtlasRows = 4;
// Particle colour set k fades from row k of the light colours to row 12 + k.
constexpr int ColourSetEndOffset = 12;

// One row of the effect table: what every particle of the effect gets.
struct EffectShape {
    int group;
    int particles;
    int colourSet;
    int burst;         // 1: each axis of the velocity drawn as rand() % 30 - 15
    float life;        // seconds before the random factor; 0: the flipbook decides
    float fadeIn, fadeOut;
    float sizeScale;   // size = scale x this x the random factor
    int cell;          // -1: rand() % 8, -2: 16 + rand() % 3
    int flipbook;
    int burstFactor;   // 1: life and size take v, 0: they take r
};

constexpr int RandomCell = -1;
constexpr int RandomZzzCell = -2;

// Indexed by ParticleEffect, so the rows must keep the order of that enum. Rows with a life of 0
// also have no fades: they end by running out of flipbook cells.
const EffectShape Effects[ParticleEffectCount] = {
    {0, 1, 8, 0, 0.0f, 0.0f, 0.0f, 1.5f, 0, 1, 0},
    {1, 1, 0, 0, 0.0f, 0.0f, 0.0f, 1.5f, 0, 1, 0},
    {2, 1, 0, 0, 2.4f, 0.1f, 0.8f, 1.0f, RandomCell, 0, 0},
    {2, 16, 8, 1, 1.1f, 0.1f, 0.8f, 1.0f, 0, 0, 1},
    {2, 16, 9, 1, 1.1f, 0.1f, 0.8f, 1.0f, 0, 0, 1},
    {2, 16, 10, 1, 1.1f, 0.1f, 0.8f, 1.0f, 0, 0, 1},
    {2, 16, 11, 1, 1.1f, 0.1f, 0.8f, 1.0f, 0, 0, 1},
    {2, 16, 0, 1, 1.1f, 0.1f, 0.8f, 1.0f, 9, 0, 1},
    {2, 1, 0, 0, 2.4f, 0.1f, 1.8f, 1.0f, RandomZzzCell, 0, 0},
};

// Sparkles and ZZZ rise slowly.
const Vector3 RisingVelocity{0, 8, 0};

bool ValidSlot(int slot) { return slot >= 0 && slot < ParticleCapacity; }

ColoredVertex* QuadOf(int slot) { return &ParticleSystem::vertices[QuadVertexCount * slot]; }

void SetCellTexture(ColoredVertex* quad, int cell) { SetQuadCell(quad, cell, AtlasColumns, AtlasRows); }

// Lies in the plane of constant z, with s as half the side: s = 2 gives a quad 4 units wide and
// high.
void PlaceFacingQuad(ColoredVertex* quad, float x, float y, float z, float s)
{
    PlaceQuad(quad, {x - s, y + s, z}, {x + s, y + s, z}, {x - s, y - s, z}, {x + s, y - s, z});
}

// Clamping is needed because a fade can step slightly past its end colour before the phase
// changes. Otherwise rounds to nearest, so 0.5 becomes 128.
uint8_t Channel(float c)
{
    if (c >= 1.0f)
        return 255;
    if (c <= 0.0f)
        return 0;
    return static_cast<uint8_t>(static_cast<int>(c * 255.0f + 0.5f));
}

gfx::ColorValue Blend(const gfx::ColorValue& from, const gfx::ColorValue& to, float t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// Phase changes of a fading particle; true when its last phase ran out.
bool AdvancePhase(ParticleRecord& p)
{
    // At most one phase change per call. Time left over from the old phase is dropped, as the new
    // timer starts at its full length.
    p.phaseTimer -= FrameSeconds;
    if (p.phaseTimer < 0.0f) {
        switch (p.phase) {
        case ParticleFadeIn:
            p.phase = ParticleHold;
            p.colourT = 0.0f;
            p.colourRate = 0.0f;
            p.phaseTimer = p.holdTime;
            break;
        case ParticleHold:
            p.phase = ParticleFadeOut;
            p.phaseTimer = p.fadeOutTime;
            // Divides by the fade-out time, so a particle that gets here needs a non-zero one;
            // every fading row of Effects has it.
            p.colourRate = 1.0f / p.fadeOutTime;
            p.colourT = 0.0f;
            break;
        default:
            return true;
        }
    }
    return false;
}

} // namespace

// Alpha in the top byte, then red, green and blue.
uint32_t PackColour(const gfx::ColorValue& c)
{
    return static_cast<uint32_t>(Channel(c.a)) << 24 | static_cast<uint32_t>(Channel(c.r)) << 16 |
           static_cast<uint32_t>(Channel(c.g)) << 8 | Channel(c.b);
}

int ParticleSystem::Init()
{
    // Blend mode, count, first slot, end slot. The ranges 0..31, 32..63 and 64..319 must stay
    // adjoining and match their counts, since FindFree uses the ends and Draw uses the counts.
    groups[0] = {ParticleBlendAdditive, 32, 0, 32};
    groups[1] = {ParticleBlendAdditive, 32, 32, 64};
    groups[2] = {ParticleBlendAdditive, 256, 64, ParticleCapacity};
    for (int slot = 0; slot < ParticleCapacity; ++slot) {
        records[slot] = ParticleRecord{};
        ColoredVertex* quad = QuadOf(slot);
        // All four corners coincide, so an unused slot has no area when its group is drawn.
        for (int i = 0; i < QuadVertexCount; ++i)
            quad[i] = ColoredVertex{};
        SetCellTexture(quad, 0);
    }
    pool.Create(ParticleCapacity);
    for (int g = 0; g < ParticleGroupCount; ++g)
        GroupTextures[g].Load(GroupTexturePaths[g]);
    pool.Upload(vertices);
    return 1;
}

int ParticleSystem::Destroy()
{
    for (TextureSlot& texture : GroupTextures)
        texture.Release();
    pool.Release();
    for (ParticleRecord& record : records)
        record.used = 0;
    return 1;
}

int ParticleSystem::FindFree(int group)
{
    const ParticleGroup& g = groups[group];
    for (int slot = g.firstSlot; slot < g.endSlot; ++slot)
        if (!records[slot].used)
            return slot;
    // In a full group each call returns this same slot. A burst of 16 into a full group 2
    // therefore writes slot 64 sixteen times, and only its last particle remains.
    return g.firstSlot;
}

int ParticleSystem::SetParticle(int slot, int colourSet, Vector3 position, Vector3 velocity, float life,
                                float fadeInFraction, float fadeOutFraction, float size, int cell, int frameLimit,
                                int flipbook)
{
    // The end colour is read 12 rows further on, so the set is limited by that row and not by its
    // own number. Refused input leaves the slot as it was.
    if (!ValidSlot(slot) || colourSet < 0 || colourSet + ColourSetEndOffset >= LightColorCount)
        return 0;
    ParticleRecord& p = records[slot];
    p.used = 1;
    p.cell = cell;
    p.flipbook = flipbook;
    p.frameLimit = frameLimit;
    p.position = position;
    p.velocity = velocity;
    p.moving = (velocity.x != 0.0f || velocity.y != 0.0f || velocity.z != 0.0f) ? 1 : 0;
    p.size = size;
    p.fading = (fadeInFraction != 0.0f || fadeOutFraction != 0.0f) ? 1 : 0;
    if (p.fading) {
        p.fadeInTime = life * fadeInFraction;
        p.fadeOutTime = life * fadeOutFraction;
        // Sparkle with life 2.4 fades in for 0.24 s, holds 0.24 s and fades out for 1.92 s. When
        // the fractions exceed 1, as for ZZZ, the hold is negative and ends at its first update:
        // 0.24 s in and 4.32 s out, longer than the life passed in.
        p.holdTime = life - p.fadeInTime - p.fadeOutTime;
        if (p.fadeInTime != 0.0f) {
            p.phase = ParticleFadeIn;
            // A fade-in runs backwards, from the end colour at 1 to the start colour at 0; the
            // fade-out later runs from 0 to 1.
            p.colourT = 1.0f;
            p.colourRate = -1.0f / p.fadeInTime;
            p.phaseTimer = p.fadeInTime;
        } else {
            p.phase = ParticleHold;
            p.colourT = 0.0f;
            p.colourRate = 0.0f;
            p.phaseTimer = p.holdTime;
        }
    } else {
        p.fadeInTime = p.holdTime = p.fadeOutTime = 0.0f;
        p.phase = ParticleHold;
        p.colourT = p.colourRate = p.phaseTimer = 0.0f;
    }
    p.startColour = LightColors[colourSet];
    p.endColour = LightColors[colourSet + ColourSetEndOffset];
    ColoredVertex* quad = QuadOf(slot);
    SetQuadColour(quad, PackColour(p.startColour));
    PlaceFacingQuad(quad, position.x, position.y, position.z, size);
    SetCellTexture(quad, cell);
    return 1;
}

int ParticleSystem::EmitEffect(int kind, Vector3 position, float scale)
{
    if (kind < 0 || kind >= ParticleEffectCount)
        return 0;
    const EffectShape& e = Effects[kind];
    int last = 0;
    for (int n = 0; n < e.particles; ++n) {
        // r lies in 1.00..1.51 and v in 0.90..1.41. Both are drawn for every particle, though only
        // one is used.
        float r = 1.0f + static_cast<float>(plat::Rand() % 52) * 0.01f;
        float v = 0.9f + static_cast<float>(plat::Rand() % 52) * 0.01f;
        Vector3 velocity{};
        if (e.burst) {
            velocity.x = static_cast<float>(plat::Rand() % 30 - 15);
            velocity.y = static_cast<float>(plat::Rand() % 30 - 15);
            velocity.z = static_cast<float>(plat::Rand() % 30 - 15);
        } else if (!e.flipbook) {
            // Flipbook effects keep zero velocity and stay where they were placed.
            velocity = RisingVelocity;
        }
        int cell = e.cell;
        if (cell == RandomCell)
            cell = plat::Rand() % 8;
        else if (cell == RandomZzzCell)
            cell = 16 + plat::Rand() % 3;
        float factor = e.burstFactor ? v : r;
        int slot = FindFree(e.group);
        // One factor scales both life and size, so larger particles also last longer. A burst
        // particle with v = 0.9 lives 0.99 s at 0.9 times the scale.
        SetParticle(slot, e.colourSet, position, velocity, e.life * factor, e.fadeIn, e.fadeOut,
                    e.sizeScale * scale * factor, cell, e.flipbook ? FlipbookFrames : 0, e.flipbook);
        last = slot;
    }
    return last;
}

int ParticleSystem::Update()
{
    for (int slot = 0; slot < ParticleCapacity; ++slot) {
        ParticleRecord& p = records[slot];
        if (!p.used)
            continue;
        ColoredVertex* quad = QuadOf(slot);
        bool ended = false;
        if (p.fading) {
            ended = AdvancePhase(p);
            // Comes after the phase change, so the new phase's rate already applies in this frame.
            p.colourT += p.colourRate * FrameSeconds;
            SetQuadColour(quad, PackColour(Blend(p.startColour, p.endColour, p.colourT)));
        }
        if (p.moving) {
            Vector3 step = mathx::Vec3Scale(p.velocity, FrameSeconds);
            p.position = mathx::Vec3Add(p.position, step);
            // The corners are shifted by the step and not rebuilt from the position, so a quad
            // displaced by MoveQuad keeps its displacement.
            for (int i = 0; i < QuadVertexCount; ++i) {
                quad[i].x += step.x;
                quad[i].y += step.y;
                quad[i].z += step.z;
            }
        }
        // One cell per update at most, however large the tick count. From cell 0 with a limit of
        // 32, the cells up to 31 are shown and the next advance kills the particle.
        if (p.flipbook && Tick50Ms > 0) {
            p.cell += 1;
            if (p.cell < p.frameLimit)
                SetCellTexture(quad, p.cell);
            else
                Kill(slot);
        }
        // Waits until the quad has been moved and recoloured, so that Kill's collapse is the last
        // change to it.
        if (ended)
            Kill(slot);
    }
    pool.Upload(vertices);
    return 1;
}

int ParticleSystem::Draw()
{
    if (!Device)
        return 1;
    Device->SetRenderState(gfx::RenderState::AlphaTestEnable, 0);
    Device->SetRenderState(gfx::RenderState::ZWriteEnable, 0);
    Device->SetRenderState(gfx::RenderState::AlphaBlendEnable, 1);
    Device->SetRenderState(gfx::RenderState::Lighting, 0);
    Device->SetRenderState(gfx::RenderState::CullMode, gfx::CullNone);
    Device->SetRenderState(gfx::RenderState::ZEnable, 1);
    // The vertices already hold world positions.
    Device->SetTransform(gfx::TransformType::World, IdentityMatrix);
    pool.SetStream();
    for (int g = 0; g < ParticleGroupCount; ++g) {
        if (groups[g].blendMode == ParticleBlendAdditive) {
            Device->SetRenderState(gfx::RenderState::SrcBlend, gfx::BlendOne);
            Device->SetRenderState(gfx::RenderState::DestBlend, gfx::BlendOne);
        }
        GroupTextures[g].Set();
        // Draws the group's full range, free slots included; Kill has collapsed those to nothing.
        pool.DrawQuads(groups[g].firstSlot, groups[g].count);
    }
    return 1;
}

int ParticleSystem::Kill(int slot)
{
    if (!ValidSlot(slot))
        return 0;
    // Clearing the flag alone would leave the last image on screen, because Draw does not look at
    // it.
    records[slot].used = 0;
    CollapseQuad(QuadOf(slot));
    return 1;
}

int ParticleSystem::MoveQuad(int slot, float x, float y, float z)
{
    if (!ValidSlot(slot))
        return 0;
    PlaceFacingQuad(QuadOf(slot), x, y, z, records[slot].size);
    return 1;
}

int ParticleSystem::FadeOut(int slot, int fading)
{
    if (!ValidSlot(slot))
        return 0;
    ParticleRecord& p = records[slot];
    // A zero timer in the hold phase makes the next update start the fade-out from the start
    // colour. With fading 0 the phases stop instead, and a particle without a flipbook then stays
    // until it is killed or replaced.
    p.fading = fading;
    p.phaseTimer = 0.0f;
    p.phase = ParticleHold;
    return 1;
}
