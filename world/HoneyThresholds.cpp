/*
 * Turns the collect values of level.ini into ten running honey marks, and finds how many leading
 * marks a honey total has passed. ComputeHoneyThresholds fills the shared table that HiveStage
 * reads, so it must run first.
 */
#include "world/HoneyThresholds.h"

#include "world/LevelIni.h"

HoneyThresholdTable HoneyThresholds{};
int32_t HiveStageBaseline = 10;

namespace {
// Ten sums of 85% of this stay far inside int32.
constexpr int MaxCollect = 10000000;

int ClampedCollect(const char* section)
{
    int value = LevelIni::Collect(section);
    return value < 0 ? 0 : value > MaxCollect ? MaxCollect : value;
}
} // namespace

int ComputeHoneyThresholds()
{
    HoneyThresholds.totalTarget = static_cast<float>(LevelIni::Collect("TOTAL_HONEY"));
    int32_t previous = 0;
    for (int i = 0; i < 10; ++i) {
        char section[16];
        LevelIni::LevelSection(i + 1, section);
        // The cast drops the fraction at each level, so collects of 50 and 50 give 42, then 84.
        previous = static_cast<int32_t>(0.85 * ClampedCollect(section) + previous);
        HoneyThresholds.threshold[i] = previous;
    }
    return 1;
}

int HiveStage(float honey)
{
    int stage = 0;
    while (stage < 10 && static_cast<double>(HoneyThresholds.threshold[stage]) < honey)
        ++stage;
    return stage;
}
