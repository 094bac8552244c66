/*
 * Runs the bee one frame at a time. The current mode sets the position first; wings, roll and
 * matrices then follow from it, the cursor goes back to rest, and the hit test comes last, against
 * the new position. Free flight alone passes on a steering value, so in the other modes the roll
 * springs back to level. Init must run before the first Update, since it loads the meshes and puts
 * the cursor at rest.
 */
#include "world/Player.h"

#include "app/Timer.h"
#include "engine/Graphics.h"
#include "platform/window/Window.h"
#include "world/CellManager.h"
#include "world/PlayerCrash.h"
#include "world/PlayerLevelEnd.h"
#include "world/PlayerModels.h"
#include "world/PlayerWeapons.h"

using mathx::Vector3;

Vector3 PlayerPosition;
float PlayerRadius = 0.0f;
int PlayerMode = PlayerFly;
float WingAngle = 0.0f;
// The sign is the direction of the beat; FlapWings flips it at the limits.
float WingRate = 10.0f;
Vector3 WeaponMuzzle;
Vector3 MainGunMuzzle;

float Player::modeTimer = 0.0f;
int Player::crashStarted = 0;
int Player::repairing = 0;
int Player::repairEnergy = 0;
int Player::repairLimit = 0;
int Player::repairStep = 0;
Vector3 Player::localPosition{0.0f, PlayerFlightHeight, PlayerRestZ};
Vector3 Player::rotation;
Vector3 Player::angularSpeed;
mathx::Matrix Player::bodyMatrix = mathx::Identity();
mathx::Matrix Player::leftWingMatrix = mathx::Identity();
mathx::Matrix Player::rightWingMatrix = mathx::Identity();

namespace {

// The mouse is read as its offset from here and put back every frame.
constexpr int CursorRestX = 400;
constexpr int CursorRestY = 300;

constexpr float WingLimit = 0.3f;
constexpr float WingBeat = 45.0f;
constexpr float RollLimit = 0.8f;
constexpr float RollRate = 2.0f;
constexpr float RollSpring = 10.0f;

// A step toward target that lands on it rather than past it.
float Approach(float value, float target, float step)
{
    if (value < target)
        return value + step >= target ? target : value + step;
    // From 5 toward 0 with a step of 8 the result would be -3, so 0 itself is returned.
    // ReturnToCentre compares with == and depends on this.
    if (value > target)
        return value - step <= target ? target : value - step;
    return value;
}

// Only x is converted, from steering units to world units: with ScreenScaleX 1, a local x of 200
// lies 32.5 to the side of the scroll position.
void PlaceOverScroll()
{
    const Vector3& l = Player::localPosition;
    PlayerPosition = {ScrollPosition.x + PlayerAcross(l.x), ScrollPosition.y + l.y, ScrollPosition.z + l.z};
}

// 3a: the mouse steers; its sideways offset is also the input that banks the bee.
float Fly()
{
    int x = CursorRestX, y = CursorRestY;
    plat::GetCursorPosition(x, y);
    float s = ScreenScaleX;
    float steering = static_cast<float>(x - CursorRestX) * s;
    Vector3& l = Player::localPosition;
    // The offset is a whole frame's mouse travel, so it is not multiplied by FrameSeconds. From
    // 390 a move of 20 gives 410, held at 400 when the scale is 1.
    l.x += steering;
    if (l.x < -400.0f * s)
        l.x = -400.0f * s;
    if (l.x > 400.0f * s)
        l.x = 400.0f * s;
    // Moving the mouse down brings the bee back toward the camera.
    l.z -= static_cast<float>(y - CursorRestY) / 4.0f;
    if (l.z < PlayerNearest)
        l.z = PlayerNearest;
    if (l.z > PlayerFarthest)
        l.z = PlayerFarthest;
    // The position has to be current before FireControls, because shots start from PlayerPosition.
    PlaceOverScroll();
    FireControls();
    // The unclamped offset is returned, so pushing against the edge of the lane still banks the
    // bee.
    return steering;
}

// 3b: the switch to holding comes in the frame after the arrival, not in it.
void ReturnToCentre()
{
    Vector3& l = Player::localPosition;
    if (l.x == 0.0f && l.z == PlayerRestZ) {
        PlayerMode = PlayerHoldCentre;
    } else {
        // From x = 300 the way back takes 2 seconds; x and z arrive independently, and the mode
        // waits for both.
        l.x = Approach(l.x, 0.0f, 150.0f * FrameSeconds);
        l.z = Approach(l.z, PlayerRestZ, 80.0f * FrameSeconds);
    }
    PlaceOverScroll();
}

void HoldCentre()
{
    const Vector3& l = Player::localPosition;
    PlayerPosition = {ScrollPosition.x, ScrollPosition.y + l.y, ScrollPosition.z + l.z};
}

void FlapWings()
{
    WingAngle += WingRate * FrameSeconds;
    // Each limit is tested only while moving toward it, so a wing placed on the limit is not
    // turned round twice. A full sweep is 0.6 radians; at 60 frames per second one step is 0.75,
    // so the wings then swap limits every frame.
    if (WingRate > 0.0f) {
        if (WingAngle > WingLimit) {
            WingAngle = WingLimit;
            WingRate = -WingBeat;
        }
    } else if (WingAngle < -WingLimit) {
        WingAngle = -WingLimit;
        WingRate = WingBeat;
    }
}

// Steering right rolls the bee to the right (negative roll) at a fixed rate up to the limit;
// without input the roll springs back and settles at exactly 0.
void Bank(float steering)
{
    float& roll = Player::rotation.z;
    float& speed = Player::angularSpeed.z;
    if (steering == 0.0f) {
        // The speed is kept when steering stops, so a roll still moving outward at 2 coasts about
        // 0.2 radians further before the spring turns it.
        if (roll < 0.0f)
            speed += RollSpring * FrameSeconds;
        else if (roll > 0.0f)
            speed -= RollSpring * FrameSeconds;
        float before = roll;
        roll += speed * FrameSeconds;
        // Crossing level ends the swing; without this the spring would rock the bee from side to
        // side for good.
        if ((before < 0.0f && roll >= 0.0f) || (before > 0.0f && roll <= 0.0f)) {
            roll = 0.0f;
            speed = 0.0f;
        }
    } else if (steering > 0.0f) {
        // The limit is tested before the step, so the roll can pass it by one step and is set back
        // in the next frame.
        if (roll > -RollLimit) {
            speed = -RollRate;
            roll += speed * FrameSeconds;
        } else {
            roll = -RollLimit;
            speed = 0.0f;
        }
    } else {
        if (roll < RollLimit) {
            speed = RollRate;
            roll += speed * FrameSeconds;
        } else {
            roll = RollLimit;
            speed = 0.0f;
        }
    }
}

void PlaceMatrices()
{
    Player::bodyMatrix = mathx::Multiply(mathx::RotationZ(Player::rotation.z),
                                         mathx::Translation(PlayerPosition.x, PlayerPosition.y, PlayerPosition.z));
    // The wing turns in the bee's own frame first and then takes the body's roll and place;
    // opposite angles make the two wings mirror each other.
    Player::leftWingMatrix = mathx::Multiply(mathx::RotationZ(WingAngle), Player::bodyMatrix);
    Player::rightWingMatrix = mathx::Multiply(mathx::RotationZ(-WingAngle), Player::bodyMatrix);
}

} // namespace

// The steering range is +-400 x ScreenScaleX whatever the resolution; it maps onto the reach.
float PlayerAcross(float steeringX) { return steeringX / (400.0f * ScreenScaleX) * PlayerReach; }

int Player::Init()
{
    LoadPlayerMeshes();
    ClearLevelEndMessages();
    PlayerPosition = {0.0f, 0.0f, 0.0f};
    rotation = {0.0f, 0.0f, 0.0f};
    localPosition = {0.0f, PlayerFlightHeight, PlayerRestZ};
    angularSpeed = {0.0f, 0.0f, 0.1f};
    bodyMatrix = leftWingMatrix = rightWingMatrix = mathx::Identity();
    PlayerMode = PlayerFly;
    // The muzzles are read from the mesh bounds, so the meshes must be loaded by now.
    WeaponMuzzle = SubsetCentre(BeeMesh, BeeWeaponMuzzleSubset);
    MainGunMuzzle = SubsetCentre(BeeMesh, BeeMainGunMuzzleSubset);
    crashStarted = 0;
    modeTimer = 0.0f;
    repairing = 0;
    WingAngle = 0.0f;
    WingRate = 10.0f;
    ResetFireTimers();
    plat::SetCursorPosition(CursorRestX, CursorRestY);
    return 1;
}

int Player::Destroy()
{
    ReleasePlayerMeshes();
    return 1;
}

int Player::Update()
{
    float steering = 0.0f;
    switch (PlayerMode) {
    case PlayerFly:
        steering = Fly();
        break;
    case PlayerReturnToCentre:
        ReturnToCentre();
        break;
    case PlayerHoldCentre:
        HoldCentre();
        break;
    case PlayerLevelEndFlyOut:
        FlyOutFrame();
        break;
    case PlayerCrash:
        CrashFrame();
        break;
    default:
        break;
    }
    FlapWings();
    Bank(steering);
    PlaceMatrices();
    // Done in every mode, so mouse travel during a return or fly-out does not pile up into a jump
    // when flight resumes.
    plat::SetCursorPosition(CursorRestX, CursorRestY);
    CheckHits();
    return 1;
}
