#include "world/Player.h"

#include "world/LevelStatistics.h"
#include "world/PlayerState.h"

mathx::Vector3 PlayerPosition;
float PlayerRadius = 0.0f;
int PlayerMode = PlayerFly;

int MsgHiveGrew = 0;
int MsgExpertShot = 0;
int MsgBestPollinator = 0;
int MsgBestHoneyCollector = 0;
int MsgWarning = 0;

int Player::repairing = 0;

// The bee's models, flight and weapons come with the bee itself; until then a level starts
// with the bee parked at the origin in flying mode.
int Player::Init()
{
    MsgHiveGrew = 0;
    MsgExpertShot = 0;
    MsgBestPollinator = 0;
    MsgBestHoneyCollector = 0;
    MsgWarning = 0;
    PlayerPosition = {};
    PlayerMode = PlayerFly;
    repairing = 0;
    return 1;
}

int Player::Update() { return 1; }

int Player::Destroy() { return 1; }

int Player::Render(int) { return 1; }

int Player::LoseHoney(int amount)
{
    if (repairing == 1)
        return 1;
    // Hut.flashActive = 1: the heads-up display's honey-loss flash, set here once it exists.
    WorkingPlayerState.levelHoney -= static_cast<float>(amount);
    if (WorkingPlayerState.levelHoney < 0.0f)
        WorkingPlayerState.levelHoney = 0.0f;
    // The whole amount, even when the honey was already gone: the statistic runs negative.
    LevelStatistics.NumLoseHoney -= amount;
    WorkingPlayerState.countersChanged = 1;
    return 1;
}
