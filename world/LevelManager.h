#pragma once
// Builds a level from nothing in a fixed order and tears it down in its own order, writing
// the run's statistics to the log; also the two hooks around a device reset.

class LevelManager {
public:
    int Initialaze_Level_Manager();
    int Destroy_Level_Manager();
    int OnDeviceLost();
    int OnDeviceReset();
};

// The theme a level plays (levels 1..11); -1 for any other level, which changes nothing.
int LevelMusicTheme(int level);
