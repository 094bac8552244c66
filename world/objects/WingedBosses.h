#pragma once
// The winged bosses: the giant dragonfly of levels 5 and 6 and the giant fly of levels 9 and
// 10. Each rises to height 40 and faces down the corridor, then every 1.5 s turns to the bee
// and fires, and after each volley makes one sideways flight toward a random point near the
// middle of the view. Beaten, it hands the scrolling back at once and flies up and away.
#include "world/objects/FlyerMoves.h"

class Boss03 : public EnemyObject {
public:
    int Init() override;
    int Wait() override;
    int Prepare() override;
    int Act() override;
    int Die() override;

    FlyerWings wings;
    float burstTimer = 0; // seconds to the next shot of a burst
    int burstCount = 0;   // shots of the current burst
    float fullHealth = 0; // part 0's health after Init: the bar's 100 %
};

class Boss05 : public EnemyObject {
public:
    static constexpr float VolleySpacing = 0.35f;
    static constexpr int VolleysPerSeries = 4;

    int Init() override;
    int Wait() override;
    int Prepare() override;
    int Act() override;
    int Die() override;

    FlyerWings wings;
    float fullHealth = 0;
    float volleyTimer = 0; // counts up toward the next volley of a series
    int volleyOn = 0;      // 1 while a series of volleys runs
};
