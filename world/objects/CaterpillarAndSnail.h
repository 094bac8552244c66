#pragma once
// The two slow crawlers that live among the flowers. As the view reaches one it picks the
// nearest flower of its cell, turns toward it and crawls closer. The snail then chews the
// flower's honey bite by bite until it withers; the caterpillar turns to the bee again and
// again, swelling and spitting a shot from each muzzle. Shot or touched, a crawler drops a
// bonus, shrinks and sleeps with a ZZZ until its cell is dropped.
#include "world/objects/CrawlerMoves.h"
#include "world/objects/EnemyObject.h"

//                                  section, first id, sections, reach, stop, first pulse, sleep timer, rest body
inline constexpr CrawlerKind CaterpillarKind{"EN_CATERPILLAR_", 478, 6, 320, 25, 4, 1.0f, 1};
inline constexpr CrawlerKind SnailKind{"EN_SNAIL_", 464, 6, 300, 15, 1, 1.5f, 0};

// Everything but Act is the crawlers' shared pattern with the kind's values.
template <const CrawlerKind& Kind>
class CrawlingInsect : public EnemyObject {
public:
    int Init() override
    {
        char section[48];
        return Crawler::Init(*this, Kind, section);
    }
    int Wait() override { return Crawler::Wait(*this, Kind); }
    int Prepare() override { return Crawler::Prepare(*this, Kind); }
    int Die() override { return Crawler::Die(*this, Kind); }
    int Sleep() override { return Crawler::Sleep(*this); }
};

// At its flower: turns to the bee, swells and spits, again and again.
class Caterpillar : public CrawlingInsect<CaterpillarKind> {
public:
    int Act() override;

private:
    void Spit();
};

// At its flower: chews its honey while it has nectar.
class Snail : public CrawlingInsect<SnailKind> {
public:
    int Init() override; // also "eat"
    int Act() override;

    float eatPercent = 1; // of a flower's capacity per bite ("eat")

private:
    void Chew(EnemyObject& flower);
};
