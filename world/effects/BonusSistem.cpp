/*
 * Runs a fixed pool of pick-ups from drop to collection. The drop functions roll for a kind and
 * fill a free record; Update then spins and bobs it until the player touches it or the level
 * scrolls past, and Draw shows what is left. A record's kind is also its in-use mark, so setting
 * it to BonusFree is all it takes to give a slot back. Init fills the amounts that Collect pays
 * out, so it has to come before the first collection.
 */
#include "world/effects/BonusSistem.h"

#include "app/LogFile.h"
#include "app/Timer.h"
#include "engine/Graphics.h"
#include "engine/Mesh.h"
#include "engine/TextureSlot.h"
#include "platform/system/IniFile.h"
#include "platform/system/Random.h"
#include "sound/SoundManager.h"
#include "engine/ScrollPosition.h"
#include "world/LevelStatistics.h"
#include "world/IniValue.h"
#include "world/Player.h"
#include "world/PlayerState.h"
#include "world/SaturatingMath.h"
#include "world/SpheresIntersect.h"

#include <cstdio>

using mathx::Vector3;

BonusRecord BonusSistem::records[BonusCapacity];
float BonusSistem::spinStep = 0.0f;
// Indexed by kind directly, from 1; hence the extra element.
int BonusSistem::give[BonusGiveKinds + 1];
// Measured in Init from subsets 1 and 3 of the pill mesh, which DrawPill draws as part 1 of gauges
// 0 and 1.
float BonusSistem::pillOffset[2];

namespace {
// The pool lives for the whole run: free from the start, before any level has been built.
struct FreeFromTheStart {
    // The records are defined above in the same source, so they are constructed before this runs.
    FreeFromTheStart()
    {
        for (BonusRecord& b : BonusSistem::records)
            b.kind = BonusFree;
    }
} freeFromTheStart;
} // namespace

namespace {

TextureSlot BonusTexture;
TextureSlot PillTexture;
Mesh BonusMesh;
Mesh PillMesh;

constexpr float SpinRate = 1.1f;
constexpr float BobTop = 5.0f;
constexpr float BobDownSpeed = -8.0f;
constexpr float BobUpSpeed = 8.0f;
constexpr float BonusRadius = 5.0f;
constexpr float MissedBehind = 50.0f;
constexpr float MixedDropHeight = 5.0f;

// The lowest free slot, or -1 when the pool is full; the callers then give up the drop and leave
// the live pick-ups alone.
int FreeSlot()
{
    for (int slot = 0; slot < BonusCapacity; ++slot)
        if (BonusSistem::records[slot].kind == BonusFree)
            return slot;
    return -1;
}

void Place(int slot, int kind, float x, float y, float z, float bobSpeed)
{
    BonusRecord& b = BonusSistem::records[slot];
    b.kind = kind;
    b.position = {x, y, z};
    // A placeholder until Update combines spin and translation. The spin is not reset, so a reused
    // slot turns on from its last angle.
    b.world = mathx::Identity();
    b.translation = mathx::Translation(x, y, z);
    b.bobSpeed = bobSpeed;
}

// The rows of the random tables: honey and cartridges, the small trinkets, the rarer ones.
int HoneyOrCartridges()
{
    // Weights 3:2:2:1 over kinds 1 to 4: a roll of 5, for example, gives kind 3.
    int n = plat::Rand() % 8;
    return n <= 2 ? 1 : n <= 4 ? 2 : n <= 6 ? 3 : 4;
}

int Trinket()
{
    int n = plat::Rand() % 6;
    return n <= 2 ? 5 : n <= 4 ? 6 : 7;
}

int RareTrinket() { return plat::Rand() % 4 <= 2 ? 8 : 9; }

int Keepsake()
{
    int n = plat::Rand() % 6;
    return n <= 2 ? 10 : n <= 4 ? 11 : 12;
}

float HalfLargestX(const Mesh& mesh, int subset)
{
    // A mesh without bounds for this subset yields an offset of 0 instead of an access past the
    // vector.
    if (subset < 0 || subset >= static_cast<int>(mesh.subsetBounds.size()))
        return 0.0f;
    return mesh.subsetBounds[static_cast<size_t>(subset)].highX * 0.5f;
}

} // namespace

int BonusSistem::Init()
{
    BonusTexture.Load("DATA/Player/Bonus.dds");
    BonusMesh.Load("DATA/Player/Bonus.X");
    PillTexture.Load("DATA/Player/Pilule_01.dds");
    PillMesh.Load("DATA/Player/Pilule_01.X");
    for (BonusRecord& b : records) {
        b.kind = BonusFree;
        b.world = mathx::Identity();
        b.translation = mathx::Identity();
    }
    pillOffset[0] = HalfLargestX(PillMesh, 1);
    pillOffset[1] = HalfLargestX(PillMesh, 3);
    static char buffer[1024];
    for (int kind = 1; kind <= BonusGiveKinds; ++kind) {
        char section[16];
        std::snprintf(section, sizeof section, "EN_BONUS_%02d", kind);
        // Kind 1 reads section EN_BONUS_01; the "1" is the fallback amount.
        plat::ReadProfileString("DATA/Player/Bonus.ini", section, "give", "1", buffer, sizeof buffer);
        give[kind] = IniAmount(buffer);
    }
    LogFile::Write("Init BonusSistem - ", "OK");
    return 1;
}

int BonusSistem::Destroy()
{
    BonusTexture.Release();
    BonusMesh.Release();
    PillTexture.Release();
    PillMesh.Release();
    LogFile::Write("Destroy BonusSistem - ", "OK");
    return 1;
}

int BonusSistem::Drop(int kind, float x, float y, float z)
{
    // No cartridges without a weapon to load them into; not counted either.
    if (kind == BonusCartridges && WorkingPlayerState.selectedWeapon < 1)
        return 1;
    // Counted before the coin toss, so the total includes drops that lose the toss or find the
    // pool full.
    LevelStatistics.NumBonus += 1;
    if (plat::Rand() % 2 != 1)
        return 0;
    int slot = FreeSlot();
    if (slot < 0)
        return 0;
    Place(slot, kind, x, y, z, 5.0f);
    records[slot].bobHeight = 0.0f; // bobs up from its base; a random drop keeps the slot's last height
    return 1;
}

int BonusSistem::DropRandom(float x, float y, float z)
{
    if (plat::Rand() % 3 != 1)
        return 0;
    int slot = FreeSlot();
    if (slot < 0)
        return 0;
    // Of 33 values, 10 go to honey or cartridges, 5 to trinkets, 2 to the rare ones, 2 to kind 13
    // and 14 to keepsakes. With k = 12 and then a 4 in Trinket, the kind is 6.
    int k = plat::Rand() % 33;
    int kind = k <= 9 ? HoneyOrCartridges() : k <= 14 ? Trinket() : k <= 16 ? RareTrinket() : k <= 18 ? 13 : Keepsake();
    Place(slot, kind, x, y, z, 1.0f);
    return 1;
}

// The height passed in is ignored: these pick-ups lie at MixedDropHeight. Kinds above 9 do not
// come from this table.
int BonusSistem::DropMixed(float x, float, float z)
{
    if (plat::Rand() % 2 != 1)
        return 0;
    int slot = FreeSlot();
    if (slot < 0)
        return 0;
    int k = plat::Rand() % 16;
    int kind = k <= 4 ? HoneyOrCartridges() : k <= 9 ? Trinket() : RareTrinket();
    Place(slot, kind, x, MixedDropHeight, z, 5.0f);
    return 1;
}

// Kinds other than honey and cartridges only raise the collected count. The honey statistic takes
// the full amount, even where Update then cuts levelHoney to the capacity.
void BonusSistem::Collect(int kind)
{
    LevelStatistics.NumCollecteBonus += 1;
    if (kind >= BonusHoneySmall && kind <= BonusHoneyLarge) {
        WorkingPlayerState.levelHoney += static_cast<float>(give[kind]);
        LevelStatistics.NumCollecteHoney = SaturatingAdd(LevelStatistics.NumCollecteHoney, give[kind]);
    } else if (kind == BonusCartridges) {
        WorkingPlayerState.cartridges = SaturatingAdd(WorkingPlayerState.cartridges, give[BonusCartridges]);
    }
}

int BonusSistem::Update()
{
    spinStep = SpinRate * FrameSeconds;
    for (BonusRecord& b : records) {
        if (b.kind == BonusFree)
            continue;
        b.spin += spinStep;
        b.bobHeight += b.bobSpeed * FrameSeconds;
        // The speed is set by direction, not negated, so a record still beyond a limit on the next
        // frame keeps heading back instead of flipping again.
        if (b.bobHeight > BobTop)
            b.bobSpeed = BobDownSpeed;
        else if (b.bobHeight < 0.0f)
            b.bobSpeed = BobUpSpeed;
        // Spin comes before translation, so the pick-up turns about its own axis. The bob goes
        // into the matrix alone; the touch test below uses the unbobbed position.
        b.world = mathx::Multiply(mathx::RotationY(b.spin), b.translation);
        b.world.m[3][1] += b.bobHeight;
        // Tested before the touch, so a pick-up left too far behind counts as missed even if the
        // spheres meet. With the scroll at z = 160, one at z = 100 is 60 behind and is freed.
        if (ScrollPosition.z - b.position.z > MissedBehind) {
            b.kind = BonusFree;
            LevelStatistics.NumNotCollecteBonus += 1;
        } else if (SpheresIntersect(PlayerPosition.x, PlayerPosition.y, PlayerPosition.z, PlayerRadius, b.position.x,
                                    b.position.y, b.position.z, BonusRadius)) {
            Collect(b.kind);
            if (WorkingPlayerState.levelHoney > WorkingPlayerState.honeyCapacity)
                WorkingPlayerState.levelHoney = WorkingPlayerState.honeyCapacity;
            WorkingPlayerState.countersChanged = 1;
            SoundManager::PlaySound(SfxGetBonus);
            // Freed last, because Collect still needs the kind.
            b.kind = BonusFree;
        }
    }
    return 1;
}

int BonusSistem::Draw()
{
    if (!Device)
        return 1;
    BonusTexture.Set();
    BonusMesh.SetStreams();
    for (const BonusRecord& b : records) {
        if (b.kind == BonusFree)
            continue;
        Device->SetTransform(gfx::TransformType::World, b.world);
        Device->SetRenderState(gfx::RenderState::ZEnable, 1);
        Device->SetRenderState(gfx::RenderState::ZWriteEnable, 1);
        Device->SetRenderState(gfx::RenderState::AlphaBlendEnable, 0);
        // The kind doubles as the subset index, so the kind numbers must match the order of
        // subsets in the mesh.
        BonusMesh.DrawSubset(b.kind);
    }
    return 1;
}

// Each gauge owns two consecutive subsets: gauge 1, part 1 is subset 3. No transform or render
// state is set here, so those in force apply.
int BonusSistem::DrawPill(int gauge, int part)
{
    PillTexture.Set();
    PillMesh.SetStreams();
    PillMesh.DrawSubset(2 * gauge + part);
    return 1;
}
