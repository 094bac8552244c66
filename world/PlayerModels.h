#pragma once
// The bee's models and textures, loaded at every level start by its variant, and its drawing
// in the scene and in the shadow texture.
#include "platform/mathx/Matrix.h"

class Mesh;
class TextureSlot;

extern Mesh BeeMesh;         // 0 body, 1 and 2 the wings, 3 and 4 the muzzles
extern Mesh ArmingMesh;      // 0 the weapon mount, 1..4 the secondary weapons
extern Mesh RepairDroidMesh; // 0 and 1, the two droids
extern Mesh BeeDebrisMesh;   // 0..13, the crash pieces
extern TextureSlot BeeTexture;
extern TextureSlot WingsTexture;
extern TextureSlot IonTexture;
extern TextureSlot ArmingTexture;

constexpr int BeeBodySubset = 0;
constexpr int BeeLeftWingSubset = 1;
constexpr int BeeRightWingSubset = 2;
constexpr int BeeWeaponMuzzleSubset = 3;
constexpr int BeeMainGunMuzzleSubset = 4;

// The centre of a subset's bounds in model space; the origin when the mesh lacks it.
mathx::Vector3 SubsetCentre(const Mesh& mesh, int subset);
