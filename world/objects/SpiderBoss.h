#pragma once
// The giant ground spider of levels 3 and 4, built like the walking insects: a body and two
// swinging leg parts. Every 1.5 s, while it stands far enough ahead of the view, it turns to
// the bee and fires from its key-4 muzzles; between shots it keeps sidestepping toward the
// bee's x. Beaten, it jumps, tumbles, lands and sleeps, and the scrolling moves on.
#include "world/objects/EnemyObject.h"
#include "world/objects/WalkerMoves.h"

class Boss02 : public EnemyObject, public WalkerLegs {
public:
    static constexpr float TurnGate = 70.0f;
    static constexpr float StrafeSpeed = 65.0f;

    int Init() override;
    int Wait() override;
    int Prepare() override;
    int Act() override;
    int Die() override;
    int Sleep() override;

    float fullHealth = 0; // part 0's health after Init: the bar's 100 %
};
