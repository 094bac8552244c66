#pragma once
// The base of every object of a cell's enemy layer: insects, bosses, flowers, harmful plants,
// props, shadow-casting scenery and the shop point. It owns the pose and world matrix, the
// drawn parts and the gun muzzles taken from the mesh, the six-state machine that picks the
// operation run each frame, the hit tests against the bee's shots and the bee, and the
// defaults of contact and damage. Each kind derives from it and overrides what it needs.
#include "platform/mathx/Matrix.h"
#include "world/effects/ShadowSprites.h"

// The values of EnemyObject::state.
enum EnemyStateId : int {
    EnemyNew = 0,       // first update: becomes active, no test, no behaviour
    EnemyWaiting = 1,   // Wait: as a rule the activation test
    EnemyPreparing = 2, // Prepare: approach, rise, turn
    EnemyActing = 3,    // Act
    EnemyDying = 4,     // Die
    EnemyBeaten = 5,    // Sleep
};

// The values of EnemyObject::collisionMode; any other value tests nothing.
enum CollisionModeId : int {
    CollisionBox = 0,
    CollisionSphere = 1,
    CollisionTrigger = 2, // the bee over the object calls Prepare
    CollisionNone = 3,
};

// Codes sent to Notify; no kind reacts to them.
enum EnemyNotifyCode : int {
    NotifyBossVolley = 4,
    NotifyPartShotOff = 9,
    NotifyDying = 10,
    NotifyIntoPlay = 11,
};

// The flowers' type ids: the crawlers look for them, the processor counts their lost honey.
constexpr int FirstFlowerType = 303;
constexpr int LastFlowerType = 322;
inline bool IsFlowerType(int typeId) { return typeId >= FirstFlowerType && typeId <= LastFlowerType; }

struct EnemyObjectPart {
    int texture;   // index into the level texture list
    int visible;   // drawn when 1
    int health;    // shot off when it drops below 0
    int take;      // honey the bee loses touching it
    int alive;     // 1 while it can be shot and touched
    int shadowSlot; // blob shadow handle, NoShadow when none
    mathx::Vector3 boxLow, boxHigh; // local to position, never turned
    float radius;
    mathx::Vector3 centre; // local to position
    mathx::Vector3 worldPosition; // where it came off
    mathx::Vector3 debrisVelocity;
    mathx::Vector3 pose;     // the part's own angles, or scale factors
    mathx::Vector3 poseRate; // per second
    mathx::Matrix world;     // drawn with it
};

struct AttachPoint {
    int key; // 3 and 4 mark gun muzzles
    float x, y, z; // local to the object
};

class EnemyObject {
public:
    EnemyObject();
    virtual ~EnemyObject();
    EnemyObject(const EnemyObject&) = delete;
    EnemyObject& operator=(const EnemyObject&) = delete;

    // The nine operations a kind overrides, in slot order.
    virtual int Init();
    virtual int Wait();
    virtual int Prepare();
    virtual int Act();
    virtual int Damage(int part, int amount);
    virtual int TouchPlayer(int part, int contact);
    virtual int Die();
    virtual int Sleep();
    virtual int Notify(int code);

    // Shared bodies the kinds put in their slots.
    int GoPrepare();
    int GoAct();
    int GoSleep();

    int Setup(int partCount, int attachCount, float x, float y, float z, float rotX, float rotY, float rotZ,
              int typeId);
    int Update();
    int CheckCollisions();
    int ReleaseShadows();
    // One enemy shot from every attach point with the key, along the object's heading.
    int FireFromAttachPoints(int key, int shotType);
    int Release();
    // One frame of motion: position and the bounds by velocity, rotation by angularVelocity.
    int Integrate();

    // Clears phase .. moveTimer, as a dying object starts with.
    void ClearBehaviour();
    // Parts that take part in collisions: hittableCount, never more than the part array holds.
    int HittableParts() const;

    // A value of "DATA/Enemy/Enemy.ini" as an amount (IniAmount); 1 for a missing file, section or key.
    static int ReadEnemyIni(const char* section, const char* key);
    // The numbered section of the type, prefix plus two digits (typeId - firstType + 1), when
    // that number is 1 .. count: its "have" and "take" become the body's (part 0) health and
    // take. Answers whether the type has a section, and its name in section.
    bool ReadBodySection(const char* prefix, int firstType, int count, char (&section)[48]);
    // The insects' start: hittableCount parts shown with the health given and no take, only
    // the body (part 0) alive.
    void ShowInsectParts(int hittable, int health);

    int state = 0;
    int collisionMode = 0;
    int phase = 0;
    int subPhase = 0;
    int step = 0;
    int counter = 0;
    float timer = 0;
    float travelLeft = 0;
    float targetHeading = 0;
    float moveTimer = 0;
    int zzzSoundPlayed = 0;
    int partCount = 0;
    int hittableCount = 0;
    int modelIndex = 0;
    int processorSlot = 0;
    float honeyCapacity = 0;
    float honey = 0;
    int shotCount = 0;
    float targetDistance = 0;
    int gaugeIndex = 0;
    int hasNectar = 0;
    mathx::Matrix gaugeBaseMatrix{};
    mathx::Matrix gaugeMatrix{};
    float honeyGive = 0;
    float honeyFill = 0;
    float gaugeOffset = 0;
    int typeId = 0;
    mathx::Vector3 position{};
    mathx::Vector3 rotation{};
    mathx::Vector3 velocity{};
    mathx::Vector3 angularVelocity{};
    mathx::Matrix world{};
    float debrisGravity = 0;
    int active = 0;
    int collisionChecks = 0;
    mathx::Vector3 boundsLow{}, boundsHigh{};
    float boundsRadius = 0;
    int attachCount = 0;
    AttachPoint* attachPoints = nullptr;
    EnemyObjectPart* parts = nullptr;

private:
    void ShotAgainstParts(int slot);
    void BeeAgainstParts();
};

// The distance of two points: the square root of |dx^2 + dy^2 + dz^2|.
float Dist3(float x1, float y1, float z1, float x2, float y2, float z2);

// The activation test of a Wait, by convention: x within ScrollPosition.x +-120, y within
// lowestY .. 100 (not relative to the scroll), z within ScrollPosition.z - 50 .. + reach, all
// inclusive; each kind has its own reach.
bool InsideActivationWindow(const mathx::Vector3& p, float reach, float lowestY = -1.0f);

// The yaw atan(dx / dz) from (x, z) towards (px, pz), in -pi/2 .. pi/2, heights ignored; each
// kind adds its own half turn. Straight across (dz 0) it is a quarter turn by the sign of dx.
// With the point exactly above or below (dx and dz both 0) there is no direction to face, and
// the answer is `unchanged`, so that no heading is ever NaN.
float HeadingTo(float x, float z, float px, float pz, float unchanged);

// The turn to targetHeading by the sign of the difference: at rate toward it, or 0 when the
// yaw already equals it, which TurnToTarget takes as done.
void StartTurnToTarget(EnemyObject& o, float rate);
// One frame of that turn; true once the yaw has passed targetHeading (or the rate is 0).
bool TurnToTarget(EnemyObject& o);

// The turn of the aiming kinds, remembered in `step`: 1 turning down at -rate when the target
// lies below the yaw, else 2 turning up at +rate.
void StartSteppedTurn(EnemyObject& o, float rate);
// True once the yaw has passed targetHeading in the direction its step turns.
bool SteppedTurnPassed(const EnemyObject& o);
