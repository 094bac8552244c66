#pragma once
// The six keys that step the editor's cursor, its cell pick and its camera alike: Left -x,
// Right +x, Up +z, Down -z, Page Up +y, Page Down -y.
#include "platform/mathx/Matrix.h"

struct KeySteps {
    mathx::Vector3 move; // the held keys' steps added up: a pair held together cancels
    bool taken;          // at least one key stepped
};

// The steps of the keys held; with armedOnly, only of those whose latch is armed.
KeySteps HeldKeySteps(float step, bool armedOnly);

// Disarms the six latches: the keys held act again in this frame only once seen up.
void UseUpStepLatches();
