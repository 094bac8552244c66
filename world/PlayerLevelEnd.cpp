/*
 * Flies the bee out and then books the level's results in WorkingPlayerState. FlyOutFrame runs
 * each frame until its time is up and calls FinishLevel, which adds the honey, picks the weapon
 * and the menu page and saves. The level's statistics must still be uncleared then, because the
 * medals are judged on them.
 */
#include "world/PlayerLevelEnd.h"

#include "app/AppState.h"
#include "app/Timer.h"
#include "world/CellManager.h"
#include "world/HoneyThresholds.h"
#include "world/LevelIni.h"
#include "world/LevelStatistics.h"
#include "world/Player.h"
#include "world/PlayerState.h"
#include "world/ScreenFlags.h"

#include <algorithm>
#include <cstdio>

int MsgHiveGrew = 0;
int MsgExpertShot = 0;
int MsgBestPollinator = 0;
int MsgBestHoneyCollector = 0;
int MsgWarning = 0;

namespace {

constexpr int LastLevel = 10;
constexpr float FlyOutScrollSpeed = 40.0f;
constexpr float FlyOutSpeed = 100.0f;

// A medal's message shows only the first time it is won.
void Award(int& awarded, int& message)
{
    if (awarded != 1)
        message = 1;
    awarded = 1;
}

} // namespace

void ClearLevelEndMessages()
{
    MsgHiveGrew = MsgExpertShot = MsgBestPollinator = MsgBestHoneyCollector = MsgWarning = 0;
}

void FlyOutFrame()
{
    float dt = FrameSeconds;
    // Towards the middle from either side without overshooting: at x = 1 with a step of 2, the max
    // stops it at 0 instead of -1.
    Player::localPosition.x =
        Player::localPosition.x > 0.0f ? std::max(0.0f, Player::localPosition.x - FlyOutSpeed * dt)
                                       : std::min(0.0f, Player::localPosition.x + FlyOutSpeed * dt);
    PlayerPosition.x = ScrollPosition.x + PlayerAcross(Player::localPosition.x);
    ScrollSpeed = FlyOutScrollSpeed;
    // Ahead of the view; the height stays.
    PlayerPosition.z += FlyOutSpeed * dt;
    Player::modeTimer += dt;
    if (Player::modeTimer > FlyOutSeconds)
        FinishLevel();
}

void FinishLevel()
{
    PlayerState& s = WorkingPlayerState;
    // Raised first, so the tests below see the next level: finishing level 10 gives 11, which is
    // past LastLevel.
    s.level += 1;
    AppState = AppStateId::DestroyLevel;
    Player::modeTimer = 0.0f;
    if (s.level > LastLevel) {
        MenuPage = MenuPageVictory;
        s.totalHoney += s.levelHoney;
        // The tenth threshold is the target of all ten levels together.
        if (!(s.totalHoney > static_cast<float>(HoneyThresholds.threshold[LastLevel - 1])))
            MenuPage = MenuPageFailure;
        s.level = LastLevel + 1;
        s.startCell = 2;
        UnlockWeapon();
    } else {
        MenuPage = MenuPagePlayer;
        // With a capacity of 1000, 849 warns and 850 does not.
        if (s.levelHoney < 0.85 * s.honeyCapacity)
            MsgWarning = 1;
        // Must come before UnlockWeapon, which compares the new total.
        s.totalHoney += s.levelHoney;
        s.startCell = 2;
        UnlockWeapon();
        AwardMedals();
    }
    SavePlayerState();
}

void UnlockWeapon()
{
    // No early exit, so the last threshold passed wins: with 100, 200, 300 and 400, a total of 250
    // selects weapon 2. If none is passed, the selection stays as it was.
    for (int n = 1; n <= 4; ++n) {
        char section[32];
        std::snprintf(section, sizeof section, "UPDATE_%02d_TOTAL", n);
        if (static_cast<float>(LevelIni::Collect(section)) < WorkingPlayerState.totalHoney)
            WorkingPlayerState.selectedWeapon = n;
    }
}

// Strict comparisons: a level without flowers or enemies gives no such medal.
void AwardMedals()
{
    PlayerState& s = WorkingPlayerState;
    const LevelStatisticsCounters& n = LevelStatistics;
    // Of 100, 95 is not enough and 96 is.
    if (n.NumCollecteHoney > 0.95 * n.NumHoney)
        Award(s.bestHoneyCollectorAwarded, MsgBestHoneyCollector);
    if (n.NumPollinateFlower > 0.95 * n.NumFlower)
        Award(s.bestPollinatorAwarded, MsgBestPollinator);
    if (n.NumSleepEnemy > 0.9 * n.NumEnemy)
        Award(s.expertShotAwarded, MsgExpertShot);
}
