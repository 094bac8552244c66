#pragma once
// The player's bee.

// The level-end messages the menu's player page shows one at a time.
extern int MsgHiveGrew;
extern int MsgExpertShot;
extern int MsgBestPollinator;
extern int MsgBestHoneyCollector;
extern int MsgWarning;

class Player {
public:
    static int Update();
};
