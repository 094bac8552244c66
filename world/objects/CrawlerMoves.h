#pragma once
// What both crawlers do, as free functions over the object: waking when the view reaches
// them and picking the nearest flower of their own cell, turning toward it and setting off,
// the pulse of the second part, the shrinking death and the ZZZ sleep. The models face +z.
#include "world/objects/EnemyObject.h"

struct CrawlerKind {
    const char* section; // Enemy.ini section prefix, numbered from firstSectionType
    int firstSectionType;
    int sectionCount;
    float reach;          // how far ahead of the scroll it wakes
    float stopDistance;   // the crawl ends this far short of the flower
    float firstPulseRate; // of part 1's z scale as the crawl begins
    float sleepTimer;     // given to the sleep: 1.5 shows the first ZZZ at once
    int restBodyAtDeath;  // 1: the body goes back onto the object's matrix as it dies
};

namespace Crawler {

// Parts, health, take, the section's values, the box; answers the section's name for further
// keys (empty when the type reads none).
int Init(EnemyObject& o, const CrawlerKind& kind, char (&section)[48]);
// The activation test; then the nearest flower of the cell is chosen, once, and state 2.
int Wait(EnemyObject& o, const CrawlerKind& kind);
// Turn toward the flower at 1.8 rad/s in effect, then set off toward it (state 3). Without
// a flower it stays here for good, standing still.
int Prepare(EnemyObject& o, const CrawlerKind& kind);
// The target flower, null when none was found or the cell no longer holds it.
EnemyObject* TargetFlower(const EnemyObject& o);
// The yaw that turns the crawler's +z side toward (px, pz); its own yaw when the point is
// straight above or below.
float HeadingTo(const EnemyObject& o, float px, float pz);
// A value runs between low and high at its rate, turning at either end to the reverse rate
// (toward the other end); true on the frame it turns at high.
bool Swing(float& value, float& rate, float low, float high, float reverseRate, float dt);
// A part's z scale swings between PulseLow and PulseHigh.
constexpr float PulseLow = 1.0f, PulseHigh = 1.4f;
void PulsePart(EnemyObjectPart& p, float reverseRate, float dt);
// Part 1 stretches along z between 1.0 and 1.4, then back, turning at 1 per second.
void Pulse(EnemyObject& o);
// One frame of state 4: the bonus, then part 1 shrinks to 0.7 and the sleep begins.
int Die(EnemyObject& o, const CrawlerKind& kind);
// One frame of state 5: a ZZZ above the crawler every 1.5 s.
int Sleep(EnemyObject& o);
// Part 0 keeps its orientation and takes the crawler's position.
void MoveBody(EnemyObject& o);
// Part 1 drawn scaled by its pose on base.
void ScaleSecondPart(EnemyObject& o, const mathx::Matrix& base);

} // namespace Crawler
