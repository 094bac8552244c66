#pragma once
// The player's bee: its flight over the scrolling corridor under the mouse, its wings and
// banking. One object, all of it static; the files beside this one hold its other sides:
// PlayerModels (loading and drawing), PlayerWeapons (the fire buttons), PlayerHits (enemy
// shots and honey loss), RepairDroids, PlayerLevelEnd (the fly-out and its results) and
// PlayerCrash.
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

extern float WingAngle; // radians
extern float WingRate;  // radians per second
// Where the shots leave the bee, relative to PlayerPosition.
extern mathx::Vector3 WeaponMuzzle;
extern mathx::Vector3 MainGunMuzzle;

// The level-end messages the menu's player page shows one at a time.
extern int MsgHiveGrew;
extern int MsgExpertShot;
extern int MsgBestPollinator;
extern int MsgBestHoneyCollector;
extern int MsgWarning;

// The bee's local frame: x in steering units of +-400 x ScreenScaleX, z along the corridor.
constexpr float PlayerFlightHeight = 25.0f;
constexpr float PlayerNearest = 50.0f;
constexpr float PlayerFarthest = 170.0f;
constexpr float PlayerRestZ = 55.0f;
// The corridor's half width the steering range maps onto.
constexpr float PlayerReach = 65.0f;

// World units across the corridor of a steering offset: +-400 x ScreenScaleX is +-PlayerReach.
float PlayerAcross(float steeringX);

class Player {
public:
    static int Init();
    static int Destroy();
    static int Update();
    // 1: the bee in the scene; 0: its geometry alone, for the shadow texture.
    static int Render(int mode);
    static int LoadPlayerMeshes();
    static int ReleasePlayerMeshes();

    static int FireMainGun();
    static int FireWeapon1();
    static int FireWeapon2();
    static int FireWeapon3Burst();
    static int FireWeapon4();
    static int CheckHits();
    // Every hit and harmful touch costs honey; nothing while a repair droid works.
    static int LoseHoney(int amount);

    static float modeTimer; // seconds in the fly-out or the crash
    static int crashStarted;
    static int repairing; // 1 while a repair droid works
    static int repairEnergy;
    static int repairLimit;
    static int repairStep;
    static mathx::Vector3 localPosition; // offset from ScrollPosition
    static mathx::Vector3 rotation;      // only z, the roll
    static mathx::Vector3 angularSpeed;  // only z, the roll speed
    static mathx::Matrix bodyMatrix;
    static mathx::Matrix leftWingMatrix;
    static mathx::Matrix rightWingMatrix;
};
