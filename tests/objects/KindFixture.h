#pragma once
// The enemy fixture on stand-in models, under the name the kinds' tests knew it by.
#include "enemies/EnemyFixture.h"

using SubsetShape = PartShape;
using KindFixture = EnemyFixture;
