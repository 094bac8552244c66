#pragma once
// The bee's fire buttons: the left holds the main gun, the right the selected secondary
// weapon; weapons 1..4 share the cartridges. Weapon 3 fires bursts. Holding C and O, the wheel
// cycles the selected weapon.

extern float MainGunTimer;   // since the last automatic main-gun shot
extern float WeaponTimer;    // since the last automatic shot of weapons 1, 2 and 4
extern float BurstTimer;     // what is left of the running burst
extern float BurstShotTimer; // since the last shot of a burst

constexpr float MainGunPeriod = 0.25f;
constexpr float Weapon12Period = 0.3f;
constexpr float Weapon4Period = 0.5f;
constexpr float BurstSeconds = 0.6f;
constexpr float BurstShotPeriod = 0.1f;

// The four timers 0, at every level start.
void ResetFireTimers();
// In flight, after the steering.
void FireControls();
