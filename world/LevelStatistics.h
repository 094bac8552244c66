#pragma once
// The fourteen counters of one level run; the world adds to them, the bee's level end reads them.
#include <cstdint>

struct LevelStatisticsCounters {
    int32_t NumFlower;
    int32_t NumDeadFlower;
    int32_t NumPollinateFlower;
    int32_t NumCollecteHoney;
    int32_t NumNotCollecteHoney;
    int32_t NumLoseHoney; // runs negative
    int32_t NumBonus;
    int32_t NumHoney;
    int32_t NumCollecteBonus;
    int32_t NumNotCollecteBonus;
    int32_t NumEnemy;
    int32_t NumSleepEnemy;
    int32_t NumMushroom;
    int32_t NumDeadMushroom;
};
static_assert(sizeof(LevelStatisticsCounters) == 14 * 4);

extern LevelStatisticsCounters LevelStatistics;

// All fourteen counters 0.
void ClearLevelStatistics();

// The statistics block of a level teardown in the log: the labelled counters, then one row of
// sixteen values led by the levels completed.
void LogLevelStatistics();
