#include "world/CellManager.h"

mathx::Vector3 ScrollPosition;

int CellManager::Update() { return 1; }
