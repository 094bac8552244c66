#pragma once
// The player's bee, and the globals the rest of the world reads of it.
#include "platform/mathx/Matrix.h"

// The bee's flight modes, the values of PlayerMode.
enum PlayerModeId : int {
    PlayerFly = 0,            // the player steers and fires
    PlayerReturnToCentre = 1, // a speed-up has ended: back to the lane's middle
    PlayerHoldCentre = 2,     // arrived: held there until the next corridor cell
    PlayerLevelEndFlyOut = 3,
    PlayerCrash = 4,
};

extern mathx::Vector3 PlayerPosition; // world position; enemies, bonuses and hit tests read it
extern float PlayerRadius;            // whole-model radius of the bee, for every test against it
extern int PlayerMode;                // a PlayerModeId

// The level-end messages the menu's player page shows one at a time.
extern int MsgHiveGrew;
extern int MsgExpertShot;
extern int MsgBestPollinator;
extern int MsgBestHoneyCollector;
extern int MsgWarning;

class Player {
public:
    static int Init();
    static int Update();
    static int Destroy();
    static int Render(int mode);
    // Every hit and harmful touch costs honey; nothing while a repair droid works.
    static int LoseHoney(int amount);

    static int repairing; // 1 while a repair droid works
};
