#pragma once
// What every boss keeps, whatever its kind: only its core (part 0) can be shot or touched,
// the core's health right after Init is the boss bar's 100 %, the bar follows the core while
// the boss fights, and the beaten boss hands the scrolling back and hides the bar. A boss also
// never leaves the update window around the stopped scroll while it fights: a boss that is
// no longer updated could never be beaten, and the level would never end.
#include "world/objects/EnemyObject.h"

namespace BossRules {

constexpr int CoreHealth = 20; // every hittable part before the section is read
constexpr float ReleasedScrollSpeed = 50.0f;

// How far inside the update window a boss is held, so that a long frame's step ends inside.
constexpr float WindowMargin = 10.0f;

// Parts 0 .. hittable-1 shown, health 20, take 0, only part 0 alive; "have" and "take" of
// the section into part 0 (a "have" of 0 or less is read as 1, so the bar never divides by
// zero); the collision mode and the raised top of the bounds. Returns fullHealth.
float Init(EnemyObject& o, const char* section, int hittable, int collisionMode, float raiseTop);

// The bar while the boss fights: part 0's health in percent of fullHealth.
void ShowHealth(const EnemyObject& o, float fullHealth);

// The bar once more as the dying begins, never below 0 however far the last shot went.
void ShowBeaten(const EnemyObject& o, float fullHealth);

// The scroll moves on at 50 and the bar is hidden.
void ReleaseScroll();

// The heading of a shot aimed at the bee, atan(dx / dz), with no half turn; straight above
// or below the boss, the boss's own heading.
float AimAtBee(const EnemyObject& o);

// One shot aimed at the bee from every muzzle of the key, each with its sound; returns how
// many left (a full enemy side of the pool refuses them silently, and they count all the same).
int FireAimed(EnemyObject& o, int key, int shotType, int sound);

// Holds the boss inside the processor's update window less the margin: the position, the
// bounds and every part matrix move back together by what the step overshot.
void KeepInUpdateWindow(EnemyObject& o);

// The same across and in height only: the view may still leave the boss behind.
void KeepOverTheView(EnemyObject& o);

} // namespace BossRules
