#pragma once
// The trigger on the corridor where the game shop opens: a slowly turning sign that, the first
// time the bee flies over it, opens the shop and hides itself. Shots pass through it and it
// never costs honey.
#include "world/objects/EnemyObject.h"

class ShopPoint : public EnemyObject {
public:
    int Init() override;
    int Wait() override;
    int Prepare() override; // the trigger
    int Act() override;     // the sign's turn
    int Die() override;
};
