#include "world/RepairDroids.h"

#include "app/Timer.h"
#include "world/Player.h"
#include "world/PlayerState.h"

float RepairDroidAngle = 0.0f;
mathx::Matrix RepairDroidMatrices[2] = {mathx::Identity(), mathx::Identity()};

namespace {

constexpr int RepairLimits[4] = {100, 150, 200, 250};
constexpr int RepairSteps = 20;
constexpr float DroidTurnRate = 6.28f; // about a turn a second

} // namespace

int RepairLimitOf(int armourLevel)
{
    // The level comes from the player's record: keep the table read inside it.
    if (armourLevel < 0)
        armourLevel = 0;
    if (armourLevel > 3)
        armourLevel = 3;
    return RepairLimits[armourLevel];
}

void CheckEnergy()
{
    PlayerState& s = WorkingPlayerState;
    if (s.energy >= 1)
        return;
    Player::repairLimit = RepairLimitOf(s.armourLevel);
    Player::repairStep = Player::repairLimit / RepairSteps;
    if (s.repairDroids > 0) {
        s.repairDroids -= 1;
        s.energy = 1;
        Player::repairing = 1;
        Player::repairEnergy = 1;
        RepairDroidMatrices[0] = RepairDroidMatrices[1] = mathx::Identity();
        RepairDroidAngle = 0.0f;
    } else {
        PlayerMode = PlayerCrash;
    }
}

// The droids circle the bee in opposite directions; the energy grows once in each frame in
// which a 100 ms period ended, however many did.
void RepairFrame()
{
    if (Player::repairing != 1)
        return;
    RepairDroidAngle += DroidTurnRate * FrameSeconds;
    RepairDroidMatrices[0] = mathx::Multiply(mathx::RotationZ(RepairDroidAngle), Player::bodyMatrix);
    RepairDroidMatrices[1] = mathx::Multiply(mathx::RotationZ(-RepairDroidAngle), Player::bodyMatrix);
    PlayerState& s = WorkingPlayerState;
    if (Tick100Ms != 0) {
        Player::repairEnergy += Player::repairStep;
        if (Player::repairEnergy > Player::repairLimit) {
            Player::repairEnergy = Player::repairLimit;
            Player::repairing = 0;
        }
        s.countersChanged = 1;
    }
    s.energy = Player::repairEnergy;
}
