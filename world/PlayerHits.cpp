// The enemy shots against the bee and the honey every hit and harmful touch costs it.
#include "world/Player.h"

#include "world/LevelStatistics.h"
#include "world/PlayerState.h"
#include "world/RepairDroids.h"
#include "world/SaturatingMath.h"
#include "world/ScreenFlags.h"
#include "world/SpheresIntersect.h"
#include "world/effects/ShotSystem.h"

// The enemies' shots are tested in the x/z plane: at the bee's own height, whatever theirs.
int Player::CheckHits()
{
    if (PlayerMode == PlayerFly) {
        for (int slot = PlayerShotSlots; slot < ShotSlotCount; ++slot) {
            const ShotRecord& shot = ShotSystem::records[slot];
            if (shot.used != 1)
                continue;
            if (SpheresIntersect(PlayerPosition.x, PlayerPosition.y, PlayerPosition.z, PlayerRadius, shot.position.x,
                                 PlayerPosition.y, shot.position.z, 0.0f) == 1)
                LoseHoney(ShotSystem::Hit(slot, ShotTargetBee));
        }
    }
    CheckEnergy();
    RepairFrame();
    return 1;
}

int Player::LoseHoney(int amount)
{
    if (repairing == 1)
        return 1;
    HutFlashActive = 1;
    PlayerState& s = WorkingPlayerState;
    s.levelHoney -= static_cast<float>(amount);
    if (s.levelHoney < 0.0f)
        s.levelHoney = 0.0f;
    // The whole amount, even when the honey was already gone: the statistic runs negative.
    LevelStatistics.NumLoseHoney = SaturatingSubtract(LevelStatistics.NumLoseHoney, amount);
    s.countersChanged = 1;
    return 1;
}
