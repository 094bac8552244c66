#pragma once
// The plants of the corridor that cost the bee honey: the flytrap bites, the bad mushrooms and
// the sundew sting, each once, the first time the bee touches its head; a head shot off bursts
// the plant. The first five mushrooms are harmless and hold a bonus above their caps.
#include "world/objects/EnemyObject.h"

class Flytrap : public EnemyObject {
public:
    int Init() override;
    int Wait() override { return GoPrepare(); }
    int Prepare() override { return GoAct(); }
    int Act() override;
    int TouchPlayer(int part, int contact) override;
    int Die() override;

    int mouthFrame = 2; // the mouth part shown during a bite, 2 .. 4
    int biting = 0;     // 1 while the bite runs
    float mouthTimer = 0;
};

class Mushroom : public EnemyObject {
public:
    int Init() override;
    int Wait() override { return GoPrepare(); }
    int Prepare() override;
    int TouchPlayer(int part, int contact) override;
    int Die() override;
};

class Rosyanka : public EnemyObject {
public:
    int Init() override;
    int Wait() override { return GoPrepare(); }
    int Prepare() override { return GoAct(); }
    int TouchPlayer(int part, int contact) override;
    int Die() override;
};

namespace Plant {

// The burst of a plant whose head came off: the head goes, the loose parts fly and fall.
int Die(EnemyObject& o);

// The honey a plant's touch takes, straight from the level's honey (never below 0), even
// while a repair droid works; it starts the display's honey-loss flash.
void TakeHoney(const EnemyObject& o);

} // namespace Plant
