#include "world/LevelManager.h"

#include "screens/Overlay.h"

int LevelManager::Initialaze_Level_Manager()
{
    StartHut();
    return 1;
}

int LevelManager::Destroy_Level_Manager()
{
    DestroyOverlay();
    return 1;
}

int LevelManager::OnDeviceLost() { return 1; }

int LevelManager::OnDeviceReset()
{
    ResetHutLayout();
    return 1;
}
