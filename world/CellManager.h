#pragma once
// Scrolls the corridor and activates the cells in view.
#include "engine/ScrollPosition.h"

class CellManager {
public:
    static int Update();
};
