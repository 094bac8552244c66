#pragma once
// The enemy fixture on the generated level's models, under the name the kinds' tests knew it by.
#include "enemies/EnemyFixture.h"

class KindsFixture : public EnemyFixture {
protected:
    KindsFixture() : EnemyFixture(Models::GeneratedLevel) {}
    harness::GameHarness& game = *generated;
    HeardSounds& spy = sounds;
};
