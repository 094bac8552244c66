/*
 * Keeps all shots in one fixed array that Fire fills, Update moves and expires, and Hit ends. Init
 * must run first, because it loads the meshes, empties the slots and reads the speed and damage
 * tables that Fire and Hit index by type. Side decides only which slots Fire searches; after that
 * the type alone selects the subset, effects, sound and damage. Freeing a slot just clears its
 * used flag, and the rest stays until the next Fire overwrites it.
 */
#include "world/effects/ShotSystem.h"

#include "app/Timer.h"
#include "engine/Graphics.h"
#include "engine/Mesh.h"
#include "engine/TextureSlot.h"
#include "platform/system/IniFile.h"
#include "sound/SoundManager.h"
#include "world/CellManager.h"
#include "world/IniValue.h"
#include "world/effects/ParticleSystem.h"
#include "world/objects/EnemyObject.h"

#include <cmath>

float ShotSystem::speed[ShotTypeCount] = {};
int ShotSystem::damage[ShotTypeCount] = {};
ShotRecord ShotSystem::records[ShotSlotCount] = {};
TextureSlot ShotSystem::missileTexture;
Mesh ShotSystem::missileMesh;
Mesh ShotSystem::plasmaMesh;

namespace {

const char* const ShotIni = "DATA/Player/Shot.ini";

// Indexed by weapon type, so the order must match ShotType.
const char* const Sections[ShotTypeCount] = {
    "PL_MAIN_GUN_01",       "PL_SECOND_GUN_01", "PL_SECOND_GUN_02", "PL_SECOND_GUN_03",
    "ENEMY_GUN_STRECOZOID", "ENEMY_GUN_02",     "ENEMY_GUN_03",     "ENEMY_GUN_04",
};

// The two particle effects a hit of each type leaves: (kind, scale) twice.
struct HitEffect {
    int firstKind;
    float firstScale;
    int secondKind;
    float secondScale;
};
// One row per weapon type, in ShotType order: type 2 leaves kind 1 at scale 5 and kind 7 at 0.9.
constexpr HitEffect HitEffects[ShotTypeCount] = {
    {1, 4.0f, 7, 0.5f}, {1, 4.0f, 7, 0.7f}, {1, 5.0f, 7, 0.9f}, {1, 6.0f, 7, 1.1f},
    {0, 5.0f, 3, 0.6f}, {0, 6.0f, 4, 0.7f}, {0, 7.0f, 5, 0.8f}, {0, 8.0f, 6, 0.9f},
};

char IniBuffer[1024];

const char* ReadShotText(int type, const char* key)
{
    // A missing key reads as "1". The buffer is shared, so each result must be converted before
    // the next call.
    plat::ReadProfileString(ShotIni, Sections[type], key, "1", IniBuffer, sizeof IniBuffer);
    return IniBuffer;
}

void Place(ShotRecord& shot)
{
    shot.translation = mathx::Translation(shot.position.x, shot.position.y, shot.position.z);
    // Yaw comes first, so the model turns about its own origin; the other order would swing it
    // around the world's.
    shot.world = mathx::Multiply(shot.yaw, shot.translation);
}

bool InsideFlightBox(const mathx::Vector3& p)
{
    // The box follows the scroll in x and z but not in y. With ScrollPosition.z at 500, a shot
    // lives from z 500 to 820, bounds included.
    return p.x >= ScrollPosition.x - 100.0f && p.x <= ScrollPosition.x + 100.0f && p.y >= 0.0f &&
           p.y <= 100.0f && p.z >= ScrollPosition.z && p.z <= ScrollPosition.z + 320.0f;
}

void DrawLive(Mesh& mesh)
{
    mesh.SetStreams();
    for (const ShotRecord& shot : ShotSystem::records) {
        if (shot.used != 1)
            continue;
        if (Device)
            Device->SetTransform(gfx::TransformType::World, shot.world);
        mesh.DrawSubset(shot.type);
    }
}

} // namespace

int ShotSystem::Init()
{
    missileTexture.Load("DATA/SFX/missile.dds");
    missileMesh.Load("DATA/SFX/missile.X");
    plasmaMesh.Load("DATA/SFX/plasma.X");
    for (ShotRecord& shot : records)
        shot.used = 0;
    for (int t = 0; t < ShotTypeCount; ++t)
        speed[t] = static_cast<float>(IniSignedValue(ReadShotText(t, "speed")));
    for (int t = 0; t < ShotTypeCount; ++t)
        damage[t] = IniAmount(ReadShotText(t, "give"));
    return 1;
}

int ShotSystem::Destroy()
{
    missileTexture.Release();
    missileMesh.Release();
    plasmaMesh.Release();
    return 1;
}

int ShotSystem::Fire(int side, int type, mathx::Vector3 position, mathx::Vector3 rotation)
{
    int first, end;
    if (side == ShotSidePlayer) {
        first = 0;
        end = PlayerShotSlots;
    } else if (side == ShotSideEnemy) {
        first = PlayerShotSlots;
        end = ShotSlotCount;
    } else {
        return -1;
    }
    // An enemy kind may ask for any number; the speed table and the meshes have eight.
    if (type < 0 || type >= ShotTypeCount)
        return -1;
    // The lowest free slot wins. With 64 player shots live the bee gets -1, while the enemies' 32
    // slots stay available.
    for (int slot = first; slot < end; ++slot) {
        ShotRecord& shot = records[slot];
        if (shot.used != 0)
            continue;
        shot.type = type;
        shot.position = position;
        shot.used = 1;
        shot.yaw = mathx::RotationY(rotation.y);
        // Heading 0 flies along +z, a quarter turn along +x. Speed is fixed here for the shot's
        // whole life.
        shot.velocity = {std::sin(rotation.y) * speed[type], 0.0f, std::cos(rotation.y) * speed[type]};
        Place(shot);
        return slot;
    }
    return -1;
}

int ShotSystem::Update()
{
    for (ShotRecord& shot : records) {
        if (shot.used != 1)
            continue;
        shot.position = mathx::Vec3Add(shot.position, mathx::Vec3Scale(shot.velocity, FrameSeconds));
        Place(shot);
        if (!InsideFlightBox(shot.position))
            shot.used = 0;
    }
    return 1;
}

int ShotSystem::DrawMissiles(int withTexture)
{
    // The shadow pass gives 0 and keeps the texture its caller has set.
    if (withTexture == 1)
        missileTexture.Set();
    DrawLive(missileMesh);
    return 1;
}

int ShotSystem::DrawPlasma()
{
    missileTexture.Set();
    DrawLive(plasmaMesh);
    return 1;
}

int ShotSystem::Hit(int slot, int targetType)
{
    if (slot < 0 || slot >= ShotSlotCount)
        return 0;
    ShotRecord& shot = records[slot];
    shot.position.z -= 1.0f; // towards the camera, so the flash shows in front of the target
    shot.used = 0;
    if (shot.type < 0 || shot.type >= ShotTypeCount)
        return 0;
    const HitEffect& effect = HitEffects[shot.type];
    ParticleSystem::EmitEffect(effect.firstKind, shot.position, effect.firstScale);
    ParticleSystem::EmitEffect(effect.secondKind, shot.position, effect.secondScale);
    // Relies on the bee's types being numbered before the enemies'.
    if (shot.type <= ShotSecondGun03) {
        SoundManager::PlaySound(IsFlowerType(targetType) ? SfxBeeToFlower : SfxBeeToEnemy);
    } else {
        SoundManager::PlaySound(SfxEnemyToBee);
    }
    return damage[shot.type];
}
