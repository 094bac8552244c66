#include "world/CellManager.h"

int CellManager::Update() { return 1; }
