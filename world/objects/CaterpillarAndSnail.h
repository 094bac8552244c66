#pragma once
// The two slow crawlers that live among the flowers. As the view reaches one it picks the
// nearest flower of its cell, turns toward it and crawls closer. The snail then chews the
// flower's honey bite by bite until it withers; the caterpillar turns to the bee again and
// again, swelling and spitting a shot from each muzzle. Shot or touched, a crawler drops a
// bonus, shrinks and sleeps with a ZZZ until its cell is dropped.
#include "world/objects/CrawlerMoves.h"
#include "world/objects/EnemyObject.h"

//                                  section, first id, sections, reach, stop, first pulse, sleep timer
inline constexpr CrawlerKind CaterpillarKind{"EN_CATERPILLAR_", 478, 6, 320, 25, 4, 1.0f};
inline constexpr CrawlerKind SnailKind{"EN_SNAIL_", 464, 6, 300, 15, 1, 1.5f};

class Caterpillar : public EnemyObject {
public:
    int Init() override;
    int Wait() override;
    int Prepare() override;
    int Act() override;
    int Die() override;
    int Sleep() override;

private:
    void Spit();
};

class Snail : public EnemyObject {
public:
    int Init() override;
    int Wait() override;
    int Prepare() override;
    int Act() override;
    int Die() override;
    int Sleep() override;

    float eatPercent = 1; // of a flower's capacity per bite ("eat")

private:
    void Chew(EnemyObject& flower);
};
