/*
 * Adds up the directions of the held step keys from one table, optionally counting just those
 * whose latch is armed. Reading does not disarm: UseUpStepLatches does that separately.
 */
#include "world/editor/EditorKeySteps.h"

#include "platform/window/Window.h"
#include "world/editor/EditorState.h"

namespace {

struct KeyStep {
    EditorLatchKey latch;
    mathx::Vector3 direction;
};

constexpr KeyStep Steps[] = {
    {EditorLatchLeft, {-1, 0, 0}},  {EditorLatchRight, {1, 0, 0}},  {EditorLatchUp, {0, 0, 1}},
    {EditorLatchDown, {0, 0, -1}},  {EditorLatchPageUp, {0, 1, 0}}, {EditorLatchPageDown, {0, -1, 0}},
};

} // namespace

KeySteps HeldKeySteps(float step, bool armedOnly)
{
    KeySteps steps{{0, 0, 0}, false};
    for (const KeyStep& k : Steps) {
        if (!plat::IsKeyDown(EditorLatchedKeys[k.latch]) || (armedOnly && EditorKeyLatch[k.latch] != 1))
            continue;
        // Up and Right at step 10 give {10, 0, 10}; Left with Right gives a zero move, yet taken
        // is true.
        steps.move = mathx::Vec3Add(steps.move, mathx::Vec3Scale(k.direction, step));
        steps.taken = true;
    }
    return steps;
}

void UseUpStepLatches()
{
    for (const KeyStep& k : Steps)
        EditorKeyLatch[k.latch] = 0;
}
