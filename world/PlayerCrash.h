#pragma once
// The bee breaking apart when its energy is gone and no repair droid is left: fourteen pieces
// thrown out along their centres, falling to the ground, each leaving a blob shadow there.
#include "platform/mathx/Matrix.h"

struct CrashPiece {
    mathx::Vector3 velocity; // units per second
    mathx::Vector3 position;
    mathx::Vector3 centre; // of its subset, in model space
    mathx::Vector3 rotation;
    mathx::Vector3 angularVelocity;
    mathx::Matrix world;
    float radius;
};

constexpr int CrashPieceCount = 14;

extern CrashPiece CrashPieces[CrashPieceCount];

// After this long in the crash the run has failed.
constexpr float CrashSeconds = 4.0f;

// One frame of the crash mode.
void CrashFrame();
// Subset k of the debris model with piece k's matrix; the caller sets the states.
void DrawCrashPieces();
