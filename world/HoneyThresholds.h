#pragma once
// The honey marks of the ten levels, read from level.ini when the profiles load, and the hive
// stage they give a honey total.
#include <cstdint>

struct HoneyThresholdTable {
    int32_t threshold[10]; // cumulative: 85% of each level's "collect" added up
    float totalTarget;     // full scale of the total-honey bar
};

extern HoneyThresholdTable HoneyThresholds;

// The stage above which the menu announces a grown hive.
extern int32_t HiveStageBaseline;

// Reads level.ini into HoneyThresholds.
int ComputeHoneyThresholds();

// Number of leading thresholds strictly below honey: 0..10.
int HiveStage(float honey);
