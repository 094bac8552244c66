/*
 * Turns the mouse buttons into shots, once per frame of free flight. The left button repeats the
 * main gun and the right one the selected weapon, while weapon 3 starts a burst that then runs on
 * its own timers. In the other flight modes FireControls is not called, so timers and a running
 * burst stand still.
 */
#include "world/PlayerWeapons.h"

#include "app/InputLatches.h"
#include "app/Timer.h"
#include "engine/LightManager.h"
#include "platform/window/Keys.h"
#include "platform/window/Window.h"
#include "sound/SoundManager.h"
#include "world/Player.h"
#include "world/PlayerState.h"
#include "world/effects/ShotSystem.h"

float MainGunTimer = 0.0f;
float WeaponTimer = 0.0f;
float BurstTimer = 0.0f;
float BurstShotTimer = 0.0f;

namespace {

constexpr int FlashMuzzle = 3;
constexpr int FlashRocket = 1;

// A fresh press (the release latch set by the last release) fires at once; holding fires
// each time the timer passes the period.
void Repeat(int& releaseLatch, float& timer, float period, int (*fire)())
{
    // With a period of 0.1 and frames of 0.04 seconds, a held button fires on every third frame,
    // at 0.12. The timer restarts from 0 and drops the excess.
    if (releaseLatch != 0) {
        fire();
        timer = 0.0f;
    } else {
        timer += FrameSeconds;
        if (timer > period) {
            timer = 0.0f;
            fire();
        }
    }
    // Cleared after use, so the next frame counts as holding until a release sets it again.
    releaseLatch = 0;
}

// A full pool still costs the cartridge, the sound and the flash: the slot is not asked after.
void Shoot(int type, const mathx::Vector3& muzzle, int sound, int flash)
{
    ShotSystem::Fire(ShotSidePlayer, type, mathx::Vec3Add(PlayerPosition, muzzle), {0.0f, 0.0f, 0.0f});
    // A negative sound or flash means none.
    if (sound >= 0)
        SoundManager::PlaySound(sound);
    if (flash >= 0)
        LightManager::FlashPlayerLight(PlayerPosition.x, PlayerPosition.y, PlayerPosition.z + 20.0f, flash, 20.0f, 8.0f);
}

int Secondary(int type, int sound, int flash)
{
    PlayerState& s = WorkingPlayerState;
    // With no cartridges left there is no shot, sound or flash.
    if (s.cartridges <= 0)
        return 1;
    Shoot(type, WeaponMuzzle, sound, flash);
    s.cartridges -= 1;
    s.countersChanged = 1;
    return 1;
}

void CycleWeapon()
{
    // Both keys must be held; until then the wheel latches are left untouched.
    if (!plat::IsKeyDown('C') || !plat::IsKeyDown('O'))
        return;
    int& w = WorkingPlayerState.selectedWeapon;
    // One step per call, running round through 0, no weapon: down from 0 gives 4, up from 4 gives
    // 0.
    if (MouseWheelDown != 0) {
        w -= 1;
        if (w < 0)
            w = 4;
    } else if (MouseWheelUp != 0) {
        w += 1;
        if (w > 4)
            w = 0;
    }
    MouseWheelUp = MouseWheelDown = 0;
}

} // namespace

void ResetFireTimers() { MainGunTimer = WeaponTimer = BurstTimer = BurstShotTimer = 0.0f; }

void FireControls()
{
    if (plat::IsKeyDown(plat::key::LeftButton))
        Repeat(MouseLeftUp, MainGunTimer, MainGunPeriod, Player::FireMainGun);
    if (plat::IsKeyDown(plat::key::RightButton)) {
        switch (WorkingPlayerState.selectedWeapon) {
        case 1:
            Repeat(MouseRightUp, WeaponTimer, Weapon12Period, Player::FireWeapon1);
            break;
        case 2:
            Repeat(MouseRightUp, WeaponTimer, Weapon12Period, Player::FireWeapon2);
            break;
        case 4:
            Repeat(MouseRightUp, WeaponTimer, Weapon4Period, Player::FireWeapon4);
            break;
        case 3:
            // A new burst only once the last one has run out; the release latch stays.
            if (WorkingPlayerState.cartridges > 0 && BurstTimer <= 0.0f) {
                // The burst lasts its full time even if the button is released or another weapon
                // is chosen.
                BurstTimer = BurstSeconds;
                SoundManager::PlaySound(SfxPlayerGun03);
            }
            break;
        default:
            break;
        }
    }
    if (BurstTimer > 0.0f) {
        BurstTimer -= FrameSeconds;
        BurstShotTimer += FrameSeconds;
        if (BurstShotTimer > BurstShotPeriod) {
            BurstShotTimer = 0.0f;
            Player::FireWeapon3Burst();
        }
    }
    CycleWeapon();
}

// The main gun uses no cartridges, so it is there when the secondary weapons run dry.
int Player::FireMainGun()
{
    Shoot(ShotMainGun01, MainGunMuzzle, SfxPlayerGun01, FlashMuzzle);
    WorkingPlayerState.countersChanged = 1;
    return 1;
}

// The same shot as the main gun's, but it leaves from the weapon muzzle and costs a cartridge.
int Player::FireWeapon1() { return Secondary(ShotMainGun01, SfxPlayerGun01, FlashMuzzle); }

int Player::FireWeapon2() { return Secondary(ShotSecondGun01, SfxPlayerGun02, FlashMuzzle); }

// The burst's start played its sound; its shots are silent and flash nothing.
int Player::FireWeapon3Burst()
{
    PlayerState& s = WorkingPlayerState;
    // Cartridges can run out during a burst; its timer goes on, but no more shots leave.
    if (s.cartridges <= 0)
        return 1;
    s.cartridges -= 1;
    Shoot(ShotSecondGun02, WeaponMuzzle, -1, -1);
    s.countersChanged = 1;
    return 1;
}

int Player::FireWeapon4() { return Secondary(ShotSecondGun03, SfxPlayerGun04, FlashRocket); }
