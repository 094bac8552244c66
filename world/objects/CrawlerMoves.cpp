/*
 * Takes a crawler from waking to sleep, with its progress kept in the EnemyObject between frames.
 * Wait stores the chosen flower's index in shotCount, TargetFlower turns that index back into a
 * pointer when one is needed, and Prepare turns the crawler until BeginCrawl can set its velocity
 * and the travelLeft budget that the crawler's own Act uses up. Die then shrinks part 1 and hands
 * over to Sleep. Part 1's matrix is rebuilt from its pose after the base matrix is settled.
 */
#include "world/objects/CrawlerMoves.h"

#include "app/Timer.h"
#include "sound/SoundManager.h"
#include "world/GameProcessor.h"
#include "world/LevelStatistics.h"
#include "world/effects/BonusSistem.h"
#include "world/objects/ZzzSleep.h"

#include <cmath>

namespace {

constexpr int CrawlerParts = 2; // the body and the part that pulses
constexpr int CrawlerHealth = 20;
constexpr float NoFlowerDistance = 10000.0f;
constexpr float PrepareTurnRate = 0.9f;
constexpr float CrawlSpeed = 20.0f;
constexpr float Pi = 3.14159265f;

EnemyObjectPart* SecondPart(EnemyObject& o) { return o.partCount >= 2 ? &o.parts[1] : nullptr; }

// Sets off toward the flower: the yaw is left where the turn brought it.
void BeginCrawl(EnemyObject& o, const EnemyObject& flower, const CrawlerKind& kind)
{
    o.state = EnemyActing;
    o.angularVelocity.y = 0.0f;
    // The distance includes height, but no y velocity is set. A flower at the same height, 30 away
    // in x and 40 in z, gives dist 50 and velocity 12 and 16; a stopDistance of 25 leaves a budget
    // of 25.
    float dist = Dist3(flower.position.x, flower.position.y, flower.position.z, o.position.x, o.position.y,
                       o.position.z);
    if (dist > 0.0f) {
        o.velocity.x = (flower.position.x - o.position.x) * CrawlSpeed / dist;
        o.velocity.z = (flower.position.z - o.position.z) * CrawlSpeed / dist;
        o.travelLeft = std::fabs(dist - kind.stopDistance);
    } else {
        // Standing on the flower it has arrived: the first frame of Act ends the crawl.
        o.velocity = {};
        o.travelLeft = 0.0f;
    }
    o.subPhase = 1;
    if (EnemyObjectPart* p = SecondPart(o))
        p->poseRate.z = kind.firstPulseRate;
}

} // namespace

namespace Crawler {

int Init(EnemyObject& o, const CrawlerKind& kind, char (&section)[48])
{
    o.ShowInsectParts(CrawlerParts, CrawlerHealth);
    o.ReadBodySection(kind.section, kind.firstSectionType, kind.sectionCount, section);
    o.boundsHigh.y += 20.0f;
    o.boundsLow.x -= 5.0f;
    o.boundsHigh.x += 5.0f;
    o.collisionMode = CollisionBox;
    if (EnemyObjectPart* p = SecondPart(o)) {
        // Swing ignores a rate of 0, so the pulse stands still until BeginCrawl gives it one.
        p->poseRate.z = 0.0f;
        p->pose = {1.0f, 1.0f, 1.0f};
    }
    o.Integrate();
    MoveBody(o);
    ScaleSecondPart(o, o.world);
    if (o.partCount >= 1) {
        // The box that shots and the bee must hit, whatever the mesh says.
        EnemyObjectPart& body = o.parts[0];
        body.boxLow.x = body.boxLow.z = -10.0f;
        body.boxHigh.x = body.boxHigh.z = 10.0f;
    }
    return 1;
}

int Wait(EnemyObject& o, const CrawlerKind& kind)
{
    if (!InsideActivationWindow(o.position, kind.reach))
        return 1;
    o.phase = 0;
    o.shotCount = -1;
    o.targetDistance = NoFlowerDistance;
    o.state = EnemyPreparing;
    if (o.processorSlot < 0 || o.processorSlot >= GameProcessorCount)
        return 1;
    const GameProcessor& cell = GameProcessors[o.processorSlot];
    for (int i = 0; i < cell.enemyCount; ++i) {
        const EnemyObject* other = cell.enemyObjects[i];
        if (!other || !IsFlowerType(other->typeId))
            continue;
        float d = Dist3(other->position.x, other->position.y, other->position.z, o.position.x, o.position.y,
                        o.position.z);
        if (d < o.targetDistance) { // the first of equally near flowers wins
            o.targetDistance = d;
            o.shotCount = i;
        }
    }
    return 1;
}

EnemyObject* TargetFlower(const EnemyObject& o)
{
    // The index is checked anew on each call, since the cell's list can have changed after Wait:
    // an index past the end, a null entry or an object that is no flower gives null.
    if (o.shotCount < 0 || o.processorSlot < 0 || o.processorSlot >= GameProcessorCount)
        return nullptr;
    const GameProcessor& cell = GameProcessors[o.processorSlot];
    if (o.shotCount >= cell.enemyCount || !cell.enemyObjects)
        return nullptr;
    EnemyObject* f = cell.enemyObjects[o.shotCount];
    return f && IsFlowerType(f->typeId) ? f : nullptr;
}

float HeadingTo(const EnemyObject& o, float px, float pz)
{
    float h = ::HeadingTo(o.position.x, o.position.z, px, pz, o.rotation.y);
    // For a point 10 to the right and 10 behind, atan(10 / -10) is -45 degrees, the opposite
    // direction; adding Pi gives 135.
    return o.position.z > pz ? h + Pi : h;
}

int Prepare(EnemyObject& o, const CrawlerKind& kind)
{
    if (const EnemyObject* flower = TargetFlower(o)) {
        if (o.phase == 0) {
            o.targetHeading = HeadingTo(o, flower->position.x, flower->position.z);
            StartTurnToTarget(o, PrepareTurnRate);
            o.phase = 1;
        }
        if (o.phase == 1 && TurnToTarget(o))
            BeginCrawl(o, *flower, kind);
    }
    // Integrate turns the yaw a second time by the same rate while the turn lasts.
    o.Integrate();
    Pulse(o);
    ScaleSecondPart(o, o.world);
    // The whole matrix is copied so that the body turns with the yaw. MoveBody later replaces just
    // the translation and so keeps this facing.
    if (o.partCount >= 1)
        o.parts[0].world = o.world;
    SoundManager::PlaySound(SfxSlugMove);
    return 1;
}

// Two tests, not one: the frame that turns the value at its top already takes it back.
bool Swing(float& value, float& rate, float low, float high, float reverseRate, float dt)
{
    // With high 1.4, reverseRate 1 and dt 0.02, a value of 1.39 at rate 4 goes to 1.47 and turns,
    // then the second test brings it to 1.45. The overshoot is not cut off.
    bool turnedAtTop = false;
    if (rate > 0.0f && value < high) {
        value += rate * dt;
        if (value >= high) {
            rate = -reverseRate;
            turnedAtTop = true;
        }
    }
    if (rate < 0.0f && value > low) {
        value += rate * dt;
        if (value <= low)
            rate = reverseRate;
    }
    return turnedAtTop;
}

void PulsePart(EnemyObjectPart& p, float reverseRate, float dt)
{
    Swing(p.pose.z, p.poseRate.z, PulseLow, PulseHigh, reverseRate, dt);
}

void Pulse(EnemyObject& o)
{
    if (EnemyObjectPart* p = SecondPart(o))
        PulsePart(*p, 1.0f, FrameSeconds);
}

int Die(EnemyObject& o, const CrawlerKind& kind)
{
    EnemyObjectPart* second = SecondPart(o);
    // The step guards the one-time work: without it the bonus would drop and the sleeper be
    // counted again on each frame of the shrinking.
    if (o.step == 0) {
        o.Notify(NotifyDying);
        LevelStatistics.NumSleepEnemy += 1;
        float top = o.partCount >= 1 ? o.parts[0].boxHigh.y : 0.0f;
        BonusSistem::Drop(BonusCartridges, o.position.x, top + 5.0f, o.position.z);
        o.step = 1;
        o.collisionChecks = 0;
        if (second)
            second->poseRate.z = -3.0f;
        const int n = o.HittableParts();
        for (int j = 0; j < n; ++j) {
            o.parts[j].alive = 0;
            o.parts[j].visible = 1;
        }
        if (kind.restBodyAtDeath == 1 && o.partCount >= 1)
            o.parts[0].world = o.world;
    }
    if (!second) { // nothing to shrink
        o.state = EnemyBeaten;
        o.timer = kind.sleepTimer;
        return 1;
    }
    // At 3 per second a scale of 1.4 reaches 0.7 in about 0.23 s. The negative rate marks the
    // shrinking as under way; setting it to 1 at the end keeps this block from running again.
    if (second->poseRate.z < 0.0f && second->pose.z > 0.5f) {
        second->pose.z += second->poseRate.z * FrameSeconds;
        if (second->pose.z <= 0.7f) {
            second->poseRate.z = 1.0f;
            o.state = EnemyBeaten;
            o.timer = kind.sleepTimer;
        }
    }
    ScaleSecondPart(o, o.parts[0].world);
    return 1;
}

int Sleep(EnemyObject& o) { return SleepWithZzz(o, 15.0f, 2.2f); }

void MoveBody(EnemyObject& o)
{
    if (o.partCount < 1)
        return;
    mathx::Matrix& m = o.parts[0].world;
    m.m[3][0] = o.position.x;
    m.m[3][1] = o.position.y;
    m.m[3][2] = o.position.z;
}

void ScaleSecondPart(EnemyObject& o, const mathx::Matrix& base)
{
    // The scaling stands first in the product, so the part stretches along its own axes before
    // base turns and places it; the other order would scale the position too.
    if (EnemyObjectPart* p = SecondPart(o))
        p->world = mathx::Multiply(mathx::Scaling(p->pose.x, p->pose.y, p->pose.z), base);
}

} // namespace Crawler
