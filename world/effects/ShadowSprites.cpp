/*
 * Hands out flat quads from a fixed pool and identifies each by a handle. Add and Remove edit the
 * vertices in memory and mark the pool dirty, Upload passes them on when needed, and Draw sends
 * the whole pool at once. Generations outlive Init and Destroy, which is what makes handles from
 * an earlier pool stale.
 */
#include "world/effects/ShadowSprites.h"

#include "engine/Graphics.h"
#include "engine/TextureSlot.h"

SpritePool ShadowSprites::pool;
int ShadowSprites::used[ShadowSpriteCapacity];
ColoredVertex ShadowSprites::vertices[QuadVertexCount * ShadowSpriteCapacity];
uint32_t ShadowSprites::generations[ShadowSpriteCapacity];

namespace {

TextureSlot BlobTexture;

constexpr int AtlasSide = 4;
constexpr uint32_t White = 0xFFFFFFFF;
constexpr int SlotBits = 8;
static_assert(ShadowSpriteCapacity == 1 << SlotBits);
// Generations wrap well before a handle could turn negative (and so look like NoShadow).
constexpr uint32_t GenerationMask = (1u << (31 - SlotBits)) - 1;

ColoredVertex* QuadOf(int slot) { return &ShadowSprites::vertices[QuadVertexCount * slot]; }

void SetCellTexture(ColoredVertex* quad, int cell) { SetQuadCell(quad, cell, AtlasSide, AtlasSide); }

} // namespace

int ShadowSprites::HandleOf(int slot)
{
    // Slot in the low 8 bits, generation above: slot 5 in generation 3 gives 3 x 256 + 5 = 773.
    return static_cast<int>((generations[slot] & GenerationMask) << SlotBits) | slot;
}

int ShadowSprites::Init()
{
    for (int slot = 0; slot < ShadowSpriteCapacity; ++slot) {
        // Also retires handles when Init runs without a Destroy before it.
        if (used[slot])
            ++generations[slot];
        used[slot] = 0;
        ColoredVertex* quad = QuadOf(slot);
        for (int i = 0; i < QuadVertexCount; ++i)
            quad[i] = ColoredVertex{};
        SetQuadColour(quad, White);
        SetCellTexture(quad, 0);
    }
    pool.Create(ShadowSpriteCapacity);
    BlobTexture.Load("DATA/SFx/ShadowSprite.dds");
    Upload();
    return 1;
}

int ShadowSprites::Destroy()
{
    BlobTexture.Release();
    pool.Release();
    // Shadows placed before now are gone: their handles must not reach the next pool.
    for (int slot = 0; slot < ShadowSpriteCapacity; ++slot) {
        if (used[slot])
            ++generations[slot];
        used[slot] = 0;
    }
    return 1;
}

int ShadowSprites::Add(float x, float y, float z, int cell, float size)
{
    for (int slot = 0; slot < ShadowSpriteCapacity; ++slot) {
        if (used[slot])
            continue;
        used[slot] = 1;
        float h = 1.5f * size;
        ColoredVertex* quad = QuadOf(slot);
        // All corners share y, so the quad lies flat; a size of 2 reaches 3 units each way from
        // the centre.
        PlaceQuad(quad, {x - h, y, z + h}, {x + h, y, z + h}, {x - h, y, z - h}, {x + h, y, z - h});
        SetCellTexture(quad, cell);
        pool.dirty = 1;
        return HandleOf(slot);
    }
    return NoShadow;
}

void ShadowSprites::Remove(int handle)
{
    if (handle < 0)
        return;
    int slot = SlotOf(handle);
    // The first test catches a slot that is still free, the second one given out again. After 773
    // is removed, slot 5 next returns 1029, so a second removal of 773 changes nothing.
    if (!used[slot] || HandleOf(slot) != handle)
        return;
    used[slot] = 0;
    ++generations[slot];
    // Draw does not check the used flags, so a removed blob must lose its area.
    CollapseQuad(QuadOf(slot));
    pool.dirty = 1;
}

int ShadowSprites::Upload()
{
    // Blobs do not move, so most frames have nothing new to send.
    if (!pool.dirty)
        return 1;
    pool.Upload(vertices);
    return 1;
}

int ShadowSprites::Draw()
{
    if (!Device)
        return 1;
    BlobTexture.Set();
    Device->SetTransform(gfx::TransformType::World, IdentityMatrix);
    pool.SetStream();
    pool.DrawQuads(0, ShadowSpriteCapacity);
    return 1;
}
