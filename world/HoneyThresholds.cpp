#include "world/HoneyThresholds.h"

#include "world/LevelIni.h"

HoneyThresholdTable HoneyThresholds{};
int32_t HiveStageBaseline = 10;

int ComputeHoneyThresholds()
{
    HoneyThresholds.totalTarget = static_cast<float>(LevelIni::Collect("TOTAL_HONEY"));
    int32_t previous = 0;
    for (int i = 0; i < 10; ++i) {
        char section[16];
        LevelIni::LevelSection(i + 1, section);
        // A target is at most ten million, so ten sums of 85 % of it stay far inside int32.
        previous = static_cast<int32_t>(0.85 * LevelIni::Collect(section) + previous);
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
