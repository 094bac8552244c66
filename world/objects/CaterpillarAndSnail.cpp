#include "world/objects/CaterpillarAndSnail.h"

#include "app/Timer.h"
#include "sound/SoundManager.h"
#include "world/Player.h"
#include "world/effects/ShotSystem.h"

namespace {

constexpr float Pi = 3.14159265f;
constexpr float AimTurnRate = 0.5f;
constexpr float SwellRate = 2.0f;
constexpr float SwellTop = 1.25f;
constexpr float ChewRate = 0.3f;
constexpr float ChewTop = 1.1f;

// The crawl budget runs down at budgetRate; once spent the crawler stands and its pulse freezes.
bool CrawlEnds(EnemyObject& o, float budgetRate)
{
    if (o.subPhase != 1)
        return false;
    o.travelLeft -= budgetRate * FrameSeconds;
    if (!(o.travelLeft < 0.0f))
        return false;
    o.subPhase = 0;
    o.velocity = {};
    if (o.partCount >= 2)
        o.parts[1].poseRate.z = 0.0f;
    return true;
}

} // namespace

// Caterpillar: subPhase 1 crawling, 0 aim, 2 turning to the bee, 3 swelling, 4 shrinking.

void Caterpillar::Spit()
{
    // Aimed at the bee from where the caterpillar stands, whatever way its body faces.
    float a = HeadingTo(position.x, position.z, PlayerPosition.x, PlayerPosition.z, rotation.y + Pi);
    if (PlayerPosition.z > position.z)
        a += Pi;
    for (int i = 0; i < attachCount; ++i) {
        const AttachPoint& p = attachPoints[i];
        if (p.key != 4)
            continue;
        mathx::Vector3 muzzle = mathx::Vec3TransformCoord({p.x, p.y, p.z}, world);
        ShotSystem::Fire(ShotSideEnemy, ShotEnemyGun02, muzzle, {0.0f, a, 0.0f});
        SoundManager::PlaySound(SfxEnemyGun02);
    }
}

int Caterpillar::Act()
{
    const float dt = FrameSeconds;
    EnemyObjectPart* swell = partCount >= 2 ? &parts[1] : nullptr;
    // One frame may pass through several steps, each seeing the step the previous one left.
    CrawlEnds(*this, 40.0f); // twice its speed: it covers half the way
    if (subPhase == 0) {
        targetHeading = Crawler::HeadingTo(*this, PlayerPosition.x, PlayerPosition.z);
        StartTurnToTarget(*this, AimTurnRate);
        subPhase = 2;
    }
    if (subPhase == 2 && TurnToTarget(*this)) {
        angularVelocity.y = 0.0f;
        subPhase = 3;
    }
    if (subPhase == 3) {
        if (swell)
            swell->pose.y += SwellRate * dt;
        if (!swell || swell->pose.y > SwellTop) {
            subPhase = 4;
            Spit();
        }
    }
    if (subPhase == 4) {
        if (swell)
            swell->pose.y -= dt;
        if (!swell || swell->pose.y < 1.0f) {
            if (swell)
                swell->pose.y = 1.0f;
            subPhase = 0; // the next aim follows at once
        }
    }
    Integrate();
    Crawler::Pulse(*this);
    // The body stays turned toward its flower; the swelling part follows the aim.
    Crawler::MoveBody(*this);
    Crawler::ScaleSecondPart(*this, world);
    return 1;
}

// Snail: subPhase 1 crawling, 0 at the flower.

int Snail::Init()
{
    char section[48];
    Crawler::Init(*this, SnailKind, section);
    if (section[0] != '\0')
        eatPercent = static_cast<float>(ReadEnemyIni(section, "eat"));
    return 1;
}

void Snail::Chew(EnemyObject& flower)
{
    if (partCount < 2)
        return;
    EnemyObjectPart& jaw = parts[1];
    // The frame of the bite already closes the jaw again.
    if (!Crawler::Swing(jaw.pose.y, jaw.poseRate.y, 1.0f, ChewTop, ChewRate, FrameSeconds))
        return;
    // A bite: honey may fall below 0; the flower notices in its own next Act.
    if (flower.hasNectar == 1) {
        // The percentage taken last keeps whole shares whole: 10 % of 100 is exactly 10.
        flower.honey -= eatPercent * flower.honeyCapacity * 0.01f;
        float fill = flower.honeyCapacity > 0.0f ? flower.honey / flower.honeyCapacity : 0.0f;
        flower.honeyFill = fill < 0.0f ? 0.0f : fill;
    }
}

int Snail::Act()
{
    if (CrawlEnds(*this, 20.0f) && partCount >= 2)
        parts[1].poseRate.y = ChewRate; // chewing starts
    Integrate();
    // Beside a flower without nectar it sits frozen.
    EnemyObject* flower = Crawler::TargetFlower(*this);
    if (flower && flower->hasNectar == 1) {
        Crawler::Pulse(*this);
        Chew(*flower);
    }
    Crawler::MoveBody(*this);
    if (partCount >= 1)
        Crawler::ScaleSecondPart(*this, parts[0].world);
    return 1;
}
