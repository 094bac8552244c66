#include "world/LevelStatistics.h"

LevelStatisticsCounters LevelStatistics{};

void ClearLevelStatistics() { LevelStatistics = LevelStatisticsCounters{}; }
