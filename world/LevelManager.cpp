#include "world/LevelManager.h"

int LevelManager::Initialaze_Level_Manager() { return 1; }
int LevelManager::Destroy_Level_Manager() { return 1; }
int LevelManager::OnDeviceLost() { return 1; }
int LevelManager::OnDeviceReset() { return 1; }
