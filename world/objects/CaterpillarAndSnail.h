#pragma once
// The two slow crawlers that live among the flowers. As the view reaches one it picks the
// nearest flower of its cell, turns toward it and crawls closer. The snail then chews the
// flower's honey bite by bite until it withers; the caterpillar turns to the bee again and
// again, swelling and spitting a shot from each muzzle. Shot or touched, a crawler drops a
// bonus, shrinks and sleeps with a ZZZ until its cell is dropped.
#include "world/objects/CrawlerMoves.h"
#include "world/objects/EnemyObject.h"

inline constexpr CrawlerKind CaterpillarKind{
    .section = "EN_CATERPILLAR_", .firstSectionType = 478, .sectionCount = 6, .reach = 320, .stopDistance = 25,
    .firstPulseRate = 4, .sleepTimer = 1.0f, .restBodyAtDeath = 1,
};
inline constexpr CrawlerKind SnailKind{
    .section = "EN_SNAIL_", .firstSectionType = 464, .sectionCount = 6, .reach = 300, .stopDistance = 15,
    .firstPulseRate = 1, .sleepTimer = 1.5f, .restBodyAtDeath = 0,
};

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
