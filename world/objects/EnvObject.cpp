/*
 * Gives a scenery object one world matrix, built from its rotation and position, and copies it
 * into its parts; the brook later rewrites those part matrices to move. Setup allocates the parts
 * and clears active, and the Init of the animated kinds sets active again, so Init has to come
 * after Setup.
 */
#include "world/objects/EnvObject.h"

#include "app/Timer.h"
#include "sound/SoundManager.h"
#include "world/objects/PlacementMatrix.h"

#include <algorithm>

EnvObject::EnvObject() = default;
EnvObject::~EnvObject() = default;

int EnvObject::Init() { return 1; }
int EnvObject::Update() { return 1; }

int EnvObject::Setup(int partCount_, float x, float y, float z, float rotX, float rotY, float rotZ, int typeId_)
{
    // A negative count becomes 0, which leaves an empty array and loops that do nothing.
    partCount = std::max(partCount_, 0);
    parts = new EnvObjectPart[partCount]();
    typeId = typeId_;
    position = {x, y, z};
    rotation = {rotX, rotY, rotZ};
    world = PlacementMatrix(rotation, position);
    for (int i = 0; i < partCount; ++i)
        parts[i].world = world;
    active = 0;
    return 1;
}

int EnvObject::Release()
{
    delete[] parts;
    // The null pointer makes a second Release a no-op.
    parts = nullptr;
    return 1;
}

int EnvAnimated::Init()
{
    active = 1;
    return 1;
}

// Updated, but nothing it does is drawn or read.
int EnvAnimated::Update() { return 1; }

int EnvBrook::Init()
{
    soundPending = 1;
    angle = 0.0f;
    active = 1;
    return 1;
}

int EnvBrook::Update()
{
    if (soundPending == 1) {
        SoundManager::PlaySound(SfxBrook);
        soundPending = 0;
    }
    if (typeId == 144) {
        for (int i = 0; i < partCount; ++i)
            parts[i].world.m[3][0] -= 8.0f * FrameSeconds; // slides on for as long as it is updated
    } else if (typeId == 145) {
        // A tenth of a radian per second, so a full turn takes about 63 seconds.
        angle += 0.1f * FrameSeconds;
        // Turns about its own position; the placement's rotation no longer shows.
        mathx::Matrix turned =
            mathx::Multiply(mathx::RotationY(angle), mathx::Translation(position.x, position.y, position.z));
        for (int i = 0; i < partCount; ++i)
            parts[i].world = turned;
    }
    return 1;
}
