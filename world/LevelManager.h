#pragma once
// Builds a level with its resources and tears it down.

class LevelManager {
public:
    int Initialaze_Level_Manager();
    int Destroy_Level_Manager();
    int OnDeviceLost();
    int OnDeviceReset();
};
