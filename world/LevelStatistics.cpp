/*
 * Keeps the counters of one level run in a single global and writes them to the log when the level
 * is torn down. The log has to be written before ClearLevelStatistics runs, because the block
 * reads the live counters. The honey total and the level number come from WorkingPlayerState
 * instead, so clearing the counters leaves them alone.
 */
#include "world/LevelStatistics.h"

#include "app/LogFile.h"
#include "world/PlayerState.h"
#include "world/SaturatingMath.h"

LevelStatisticsCounters LevelStatistics{};

void ClearLevelStatistics() { LevelStatistics = LevelStatisticsCounters{}; }

void LogLevelStatistics()
{
    const LevelStatisticsCounters& s = LevelStatistics;
    // The labels and their order are the log's own, spellings included.
    const struct {
        const char* label;
        int value;
    } rows[] = {
        {"NumFlower ", s.NumFlower},
        {"NumPollinateFlower ", s.NumPollinateFlower},
        {"NumDeadFlower ", s.NumDeadFlower},
        {"NumHoney ", s.NumHoney},
        {"NumCollecteHoney ", s.NumCollecteHoney},
        {"NumLoseHoney ", s.NumLoseHoney},
        {"NumNotCollecteHoney ", s.NumNotCollecteHoney},
        {"NumBonus ", s.NumBonus},
        {"NumCollecteBonus ", s.NumCollecteBonus},
        {"NumNotCollecteBonus ", s.NumNotCollecteBonus},
        {"NumMushroom ", s.NumMushroom},
        {"NumDeadMushroom ", s.NumDeadMushroom},
        {"NumEnemy ", s.NumEnemy},
        {"NumSleepEnemy ", s.NumSleepEnemy},
        {"NumTatalHuney ", TruncateToInt(WorkingPlayerState.totalHoney)},
    };
    LogFile::Write("LevelManager", " Destroy_Level_Manager");
    LogFile::Write(" ", " ");
    LogFile::Write("Statistics", " ");
    for (const auto& row : rows)
        LogFile::WriteInt(row.label, row.value);
    // After a level end the bee has already moved on to the next level.
    LogFile::WriteValue("LEVEL ", WorkingPlayerState.level - 1);
    // The same fifteen rows again, now as values following LEVEL. Both passes walk one table, so a
    // row added there shows up in both places in the same order.
    for (const auto& row : rows)
        LogFile::WriteValue(row.label, row.value);
    LogFile::Write(" ", " ");
}
