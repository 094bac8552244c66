#include "world/objects/FlyingInsects.h"

#include "app/Timer.h"
#include "engine/ScrollPosition.h"
#include "platform/system/Random.h"
#include "sound/SoundManager.h"
#include "world/effects/ShotSystem.h"
#include "world/objects/KindSection.h"

namespace {

// Everything by which the three insects differ.
struct InsectKind {
    const char* section; // Enemy.ini prefix, nullptr for none
    int firstSectionType, sectionCount;
    int bodyAlive;
    float hover;
    float wakeWingRate;
    int wingSound; // -1 none
    float zAfterRise;
    float volleyPeriod;
    float volleyZone;   // volleys only while z exceeds ScrollPosition.z + this
    int zAfterVolley;   // velocity z after a volley: rand() mod 40 - this
    float dartSpeed;
    int awayOffset;     // velocity x of the flight away: rand() mod 100 - this
};

constexpr InsectKind Dragonfly{"EN_STREKOZOID_", 472, 4, 1, 40, 10, SfxStrekozoidWings, -20, 2.0f, 20, 20, 50, 50};
constexpr InsectKind FlyingBug{"EN_FLY_BUG_", 494, 4, 1, 40, 10, SfxBugsWings, -10, 1.5f, 40, 10, 25, 100};
constexpr InsectKind Butterfly{nullptr, 0, 0, 0, 60, 5, -1, -20, 0, 0, 0, 25, 0};

int InitInsect(EnemyObject& o, const InsectKind& kind)
{
    o.hittableCount = 3;
    for (int j = 0; j < o.partCount && j < 3; ++j) {
        EnemyObjectPart& p = o.parts[j];
        p.health = 20;
        p.visible = 1;
        p.take = 0;
        p.alive = j == 0 ? kind.bodyAlive : 0;
    }
    int number = o.typeId - kind.firstSectionType + 1;
    if (kind.section && number >= 1 && number <= kind.sectionCount)
        ReadKindSection(o, kind.section, number);
    o.collisionMode = CollisionSphere;
    Flyer::SetOnGround(o, kind.hover, 3);
    return 1;
}

int WaitInsect(EnemyObject& o, FlyerWings& w, const InsectKind& kind)
{
    Flyer::Wait(o, w, kind.hover, -10.0f, kind.wakeWingRate);
    return 1;
}

// Steps A to D of the armed insects: the volley clock and the aim, the shot, the dart, the glide.
int ActInsect(EnemyObject& o, FlyerWings& w, const InsectKind& kind)
{
    if (o.phase == 0) {
        o.timer += FrameSeconds;
        if (o.timer > kind.volleyPeriod) {
            o.timer = 0;
            if (o.position.z > ScrollPosition.z + kind.volleyZone) {
                o.targetHeading = Flyer::AimAt(o, 1);
                Flyer::StartAim(o);
            }
        }
    } else if (o.step == 0) {
        if (Flyer::InFirstVolleyZone(o.position))
            o.phase = 0;
    } else if (Flyer::AimReached(o)) {
        o.angularVelocity.y = 0;
        o.phase = 0;
        o.velocity.z = static_cast<float>(plat::Rand() % 40 - kind.zAfterVolley);
        o.subPhase = 0; // a new dart
        o.FireFromAttachPoints(4, ShotEnemyStrecozoid); // a full pool refuses it silently
        SoundManager::PlaySound(SfxEnemyGun01);
    }
    Flyer::Dart(o, kind.dartSpeed, kind.wingSound, false);
    Flyer::Glide(o, w, FastWings);
    return 1;
}

int DieInsect(EnemyObject& o, FlyerWings& w, const InsectKind& kind)
{
    if (o.step == 0)
        Flyer::StartFlightAway(o, kind.wingSound, static_cast<float>(plat::Rand() % 100 - kind.awayOffset));
    Flyer::Glide(o, w, FastWings);
    return 1;
}

int PrepareInsect(EnemyObject& o, FlyerWings& w, const InsectKind& kind, const WingBeat& beat)
{
    Flyer::RiseAndTurn(o, kind.hover, kind.zAfterRise, kind.wingSound);
    Flyer::BeatWings(o, w, beat);
    return 1;
}

} // namespace

int Strekozoid::Init() { return InitInsect(*this, Dragonfly); }
int Strekozoid::Wait() { return WaitInsect(*this, wings, Dragonfly); }
int Strekozoid::Prepare() { return PrepareInsect(*this, wings, Dragonfly, FastWings); }
int Strekozoid::Act() { return ActInsect(*this, wings, Dragonfly); }
int Strekozoid::Die() { return DieInsect(*this, wings, Dragonfly); }

int FlyBug::Init() { return InitInsect(*this, FlyingBug); }
int FlyBug::Wait() { return WaitInsect(*this, wings, FlyingBug); }
int FlyBug::Prepare() { return PrepareInsect(*this, wings, FlyingBug, FastWings); }
int FlyBug::Act() { return ActInsect(*this, wings, FlyingBug); }
int FlyBug::Die() { return DieInsect(*this, wings, FlyingBug); }

int StrekozoidPassive::Init() { return InitInsect(*this, Butterfly); }
int StrekozoidPassive::Wait() { return WaitInsect(*this, wings, Butterfly); }
int StrekozoidPassive::Prepare() { return PrepareInsect(*this, wings, Butterfly, ButterflyWings); }
int StrekozoidPassive::Act()
{
    // It flits from point to point around the middle of the view, and never fires.
    Flyer::Dart(*this, Butterfly.dartSpeed, -1, true);
    Flyer::Glide(*this, wings, ButterflyWings);
    return 1;
}
