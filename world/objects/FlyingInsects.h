#pragma once
// The winged insects of the enemy layer: the dragonfly and the fly bug rise from where they
// were placed to their hover height, face down the corridor and drift towards the bee, turn
// every few seconds to fire at it and dart sideways; shot or touched on the body they fly away
// upward. The butterfly rises higher and darts about without end, never hit and never firing.
#include "world/objects/FlyerMoves.h"

class Strekozoid : public EnemyObject {
public:
    int Init() override;
    int Wait() override;
    int Prepare() override;
    int Act() override;
    int Die() override;

    FlyerWings wings;
};

class FlyBug : public EnemyObject {
public:
    int Init() override;
    int Wait() override;
    int Prepare() override;
    int Act() override;
    int Die() override;

    FlyerWings wings;
};

class StrekozoidPassive : public EnemyObject {
public:
    int Init() override;
    int Wait() override;
    int Prepare() override;
    int Act() override;

    FlyerWings wings;
};
