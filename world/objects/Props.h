#pragma once
// The enemy layer's things that are not creatures: props that break into pieces when shot or
// touched, small ones swapped for their broken model, a hanging thing that falls when its
// holder is shot, a thing that crosses the corridor carrying a breakable load, small animals
// and leaves that drift, and inert scenery drawn like any object.
#include "world/objects/EnemyObject.h"

class BreakableProp : public EnemyObject {
public:
    int Init() override;
    int Wait() override;
    int Act() override;
    int Die() override;
};

class SmallBreakableProp : public EnemyObject {
public:
    int Init() override;
    int Wait() override;
    int Die() override;
};

class FallingProp : public EnemyObject {
public:
    int Init() override;
    int Wait() override;
    int Act() override;
    int Die() override;
    int Sleep() override;
};

class CrossingProp : public EnemyObject {
public:
    int Init() override;
    int Wait() override;
    int Act() override;
    int Die() override;
    int Sleep() override;
};

class DriftingProp : public EnemyObject {
public:
    int Init() override;
    int Wait() override;
    int Prepare() override;
};

class StaticProp : public EnemyObject {
public:
    int Init() override;
    int Wait() override { return GoAct(); }
};

namespace Prop {

// A falling or crossing prop's carrier goes on drifting sideways after the break.
int Sleep(EnemyObject& o);

} // namespace Prop
