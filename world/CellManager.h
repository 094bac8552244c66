#pragma once
// Scrolls the corridor and activates the cells in view.
#include "platform/mathx/Matrix.h"

// The point the level scroll moves along the corridor; the game cameras follow it.
extern mathx::Vector3 ScrollPosition;

class CellManager {
public:
    static int Update();
};
