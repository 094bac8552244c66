#pragma once
// Scrolls the corridor and activates the cells in view.

class CellManager {
public:
    static int Update();
};
