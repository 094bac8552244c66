// The rows of the type-id table for the plants, the flyers and the props: each range, at both
// its edges, makes its class and counts into its statistic (or none).
#include "world/GameProcessor.h"
#include "world/objects/FlyingInsects.h"
#include "world/objects/HarmfulPlants.h"
#include "world/objects/Props.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Walks a table of expected rows, looks up the first and last id of each range, and compares the
// row found with the expected one. It then builds an object through that row's make, and the Is
// instances check its class.
template <class Kind>
bool Is(const EnemyObject* o)
{
    // A class derived from Kind passes too; a null object gives false, so a make that returns
    // nothing fails the check.
    return dynamic_cast<const Kind*>(o) != nullptr;
}

TEST(KindRows, EachRangeMakesItsClassAndCountsItsStatistic)
{
    using C = int32_t LevelStatisticsCounters::*;
    // The counter is a pointer to member, so the test compares which field a row names without
    // reading any count.
    const struct {
        int first, last;
        bool (*is)(const EnemyObject*);
        C counter;
    } rows[] = {
        {202, 231, Is<StaticProp>, nullptr},
        {325, 334, Is<Mushroom>, &LevelStatisticsCounters::NumMushroom},
        {338, 341, Is<Flytrap>, &LevelStatisticsCounters::NumMushroom},
        {344, 347, Is<Rosyanka>, &LevelStatisticsCounters::NumMushroom},
        {370, 407, Is<BreakableProp>, nullptr},
        {424, 437, Is<SmallBreakableProp>, nullptr},
        {456, 463, Is<CrossingProp>, nullptr},
        {472, 475, Is<Strekozoid>, &LevelStatisticsCounters::NumEnemy},
        {494, 499, Is<FlyBug>, &LevelStatisticsCounters::NumEnemy},
        {508, 511, Is<StrekozoidPassive>, nullptr},
        {514, 521, Is<DriftingProp>, nullptr},
        {546, 553, Is<FallingProp>, nullptr},
    };
    for (const auto& r : rows)
        for (int id : {r.first, r.last}) {
            const EnemyTypeRow* row = FindEnemyTypeRow(id);
            // Stops the whole test here, since the lines below dereference row.
            ASSERT_NE(row, nullptr) << id;
            // Both edges must find the same limits: 202 and 231 each have to give 202 to 231.
            EXPECT_EQ(row->first, r.first) << id;
            EXPECT_EQ(row->last, r.last) << id;
            EXPECT_EQ(row->counter, r.counter) << id;
            // Owns the made object, which is deleted before the next id.
            std::unique_ptr<EnemyObject> o(row->make());
            EXPECT_TRUE(r.is(o.get())) << id;
        }
}

} // namespace
