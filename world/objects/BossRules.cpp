/*
 * Gives the bosses shared health, bar, firing and position handling, as functions over an
 * EnemyObject that a boss calls from its own states. Init comes first and returns the health that
 * ShowHealth and ShowBeaten later take as 100 %, so the caller has to store it. The bar and the
 * scroll speed are globals, so the latest call decides them. The two Keep functions belong after a
 * frame's matrices are built, because they shift finished matrices instead of rebuilding them.
 */
#include "world/objects/BossRules.h"

#include "engine/ScrollPosition.h"
#include "sound/SoundManager.h"
#include "world/CellManager.h"
#include "world/GameProcessor.h"
#include "world/Player.h"
#include "world/ScreenFlags.h"
#include "world/effects/ShotSystem.h"

#include <algorithm>

namespace BossRules {

namespace {

float Percent(const EnemyObject& o, float fullHealth)
{
    // A full health of 200 makes 2 health per percent, so 150 left reads 75; a full health of 0 or
    // less counts as 1. Part 0 is read unchecked, so callers test the part count first.
    float full = fullHealth > 0.0f ? fullHealth : 1.0f;
    return static_cast<float>(o.parts[0].health) / (full * 0.01f);
}

void Shift(mathx::Matrix& m, const mathx::Vector3& d)
{
    m.m[3][0] += d.x;
    m.m[3][1] += d.y;
    m.m[3][2] += d.z;
}

} // namespace

float Init(EnemyObject& o, const char* section, int hittable, int collisionMode, float raiseTop)
{
    o.hittableCount = hittable;
    const int n = o.HittableParts();
    for (int j = 0; j < n; ++j) {
        EnemyObjectPart& p = o.parts[j];
        p.health = CoreHealth;
        p.visible = 1;
        p.alive = j == 0 ? 1 : 0;
        p.take = 0;
    }
    o.collisionMode = collisionMode;
    o.boundsHigh.y += raiseTop;
    // With no part to hold the health, 1 still gives the bar a usable divisor.
    if (n < 1)
        return 1.0f;
    o.parts[0].health = std::max(EnemyObject::ReadEnemyIni(section, "have"), 1);
    o.parts[0].take = EnemyObject::ReadEnemyIni(section, "take");
    return static_cast<float>(o.parts[0].health);
}

void ShowHealth(const EnemyObject& o, float fullHealth)
{
    if (o.partCount >= 1)
        BossBarLength = Percent(o, fullHealth);
}

void ShowBeaten(const EnemyObject& o, float fullHealth)
{
    ShowHealth(o, fullHealth);
    if (BossBarLength < 0.0f)
        BossBarLength = 0.0f;
}

void ReleaseScroll()
{
    ScrollSpeed = ReleasedScrollSpeed;
    BossBarVisible = 0;
}

float AimAtBee(const EnemyObject& o)
{
    return HeadingTo(o.position.x, o.position.z, PlayerPosition.x, PlayerPosition.z, o.rotation.y);
}

int FireAimed(EnemyObject& o, int key, int shotType, int sound)
{
    int fired = 0;
    // One yaw, taken from the boss's position, serves every muzzle, so shots from muzzles set
    // apart fly parallel instead of meeting at the bee.
    const mathx::Vector3 aim{0.0f, AimAtBee(o), 0.0f};
    for (int i = 0; i < o.attachCount; ++i) {
        const AttachPoint& a = o.attachPoints[i];
        if (a.key != key)
            continue;
        ShotSystem::Fire(ShotSideEnemy, shotType, mathx::Vec3TransformCoord({a.x, a.y, a.z}, o.world), aim);
        SoundManager::PlaySound(sound);
        ++fired;
    }
    return fired;
}

namespace {

void Hold(EnemyObject& o, bool along)
{
    using namespace UpdateWindow;
    const mathx::Vector3 low{ScrollPosition.x - HalfWidth + WindowMargin, LowY + WindowMargin,
                             ScrollPosition.z - Behind + WindowMargin};
    const mathx::Vector3 high{ScrollPosition.x + HalfWidth - WindowMargin, HighY - WindowMargin,
                              ScrollPosition.z + Ahead - WindowMargin};
    const mathx::Vector3 held{std::clamp(o.position.x, low.x, high.x), std::clamp(o.position.y, low.y, high.y),
                              along ? std::clamp(o.position.z, low.z, high.z) : o.position.z};
    const mathx::Vector3 d = mathx::Vec3Subtract(held, o.position);
    // std::clamp returns a value inside its limits unchanged, so the difference is exactly 0 and
    // no tolerance is needed. A boss 7 past the high x limit gets d.x = -7.
    if (d.x == 0.0f && d.y == 0.0f && d.z == 0.0f)
        return;
    o.position = held;
    o.boundsLow = mathx::Vec3Add(o.boundsLow, d);
    o.boundsHigh = mathx::Vec3Add(o.boundsHigh, d);
    // Every part is drawn with some turn or scale of the object's matrix and then its
    // translation, so the move is the same on all of them.
    Shift(o.world, d);
    for (int j = 0; j < o.partCount; ++j)
        Shift(o.parts[j].world, d);
}

} // namespace

void KeepInUpdateWindow(EnemyObject& o) { Hold(o, true); }

void KeepOverTheView(EnemyObject& o) { Hold(o, false); }

} // namespace BossRules
