/*
 * Loads, repairs and saves the two record layers of the current level, each a fixed array of
 * CellTotal records copied byte for byte to and from its file. InitCells is the full path: lay out
 * the grid, load both layers, then copy each cell's kind out of the environment record. Loading
 * always leaves two valid arrays, zeroed where a file is missing or unreadable, so callers need
 * not handle a failed load. Both load and save take the file names from WorkingPlayerState.level
 * at the time of the call.
 */
#include "world/LevelData.h"

#include "app/LogFile.h"
#include "app/SavedFiles.h"
#include "platform/system/Paths.h"
#include "world/CellGrid.h"
#include "world/PlayerState.h"
#include "world/RecordFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <type_traits>

// Both arrays are owned here: LoadLayer allocates them and FreeLevelData deletes them, so pointers
// into them die with the next load.
EnvCellRecord* EnvLevelData = nullptr;
EnemyCellRecord* EnemyLevelData = nullptr;

namespace {

// Level 7 gives the prefix followed by 07.dat; level 20 gives false and an empty name, which the
// callers pass on as named.
bool FileName(const char* prefix, int level, std::string& name)
{
    name.clear();
    if (level < 0 || level > 19)
        return false;
    char text[64];
    std::snprintf(text, sizeof text, "%s%02d.dat", prefix, level);
    name = text;
    return true;
}

// partBytes is nonzero only when the data ends inside a record, and only then does the text
// mention the extra bytes.
std::string SizeProblem(long long size, size_t total, size_t whole, size_t partBytes = 0)
{
    std::string used = std::to_string(whole) + " records";
    if (partBytes)
        used += " and " + std::to_string(partBytes) + " bytes";
    return " Wrong size " + std::to_string(size) + " bytes, " + std::to_string(total) + " expected; " + used +
           " used";
}

// Data of two and a half records fills two records and the first half of the third; the rest stays
// zero. Each count is then forced into 0 to Entries, so -3 becomes 0, because later code may use
// it as a length. Null data counts as nothing kept.
template <class Record, int Entries>
void RecordsFromBytes(const void* data, size_t size, Record* records, std::vector<std::string>* problems)
{
    // The record is filled by memset and memcpy, which is only defined for trivially copyable
    // types.
    static_assert(std::is_trivially_copyable_v<Record>);
    constexpr size_t total = sizeof(Record) * CellTotal;
    std::memset(static_cast<void*>(records), 0, total);
    // A file cut inside a record keeps what it holds of it: the editor's next save writes the
    // record back, so zeroing it would lose the placements that were read.
    const size_t kept = data ? std::min(size, total) : 0;
    if (kept)
        std::memcpy(static_cast<void*>(records), data, kept);
    if (size != total && problems)
        problems->push_back(
            SizeProblem(static_cast<long long>(size), total, kept / sizeof(Record), kept % sizeof(Record)));
    int repaired = 0;
    for (int i = 0; i < CellTotal; ++i) {
        int32_t& count = records[i].count;
        if (count < 0 || count > Entries) {
            count = std::clamp<int32_t>(count, 0, Entries);
            ++repaired;
        }
    }
    if (repaired && problems)
        problems->push_back(" Repaired " + std::to_string(repaired) + " cell counts");
}

// Reads one layer of the current level into freshly zeroed records; creates a missing file.
template <class Record, int Entries>
Record* LoadLayer(bool named, const std::string& name, const char* layer)
{
    // Value-initialised, so each early return below already hands back a valid empty level. The
    // caller takes ownership.
    Record* records = new Record[CellTotal]();
    constexpr size_t total = sizeof(Record) * CellTotal;
    if (!named) {
        LogFile::WriteError("LoadLevelData", (std::string(" No ") + layer + " file for this level, empty level used").c_str());
        return records;
    }
    if (!plat::FileExists(name)) {
        LogFile::Write(name.c_str(), " Load DEFAULT OK");
        // A failed write is only logged; the empty records are used either way.
        if (!SaveWholeFile(name, records, total))
            LogFile::WriteError(name.c_str(), " Write DEFAULT failed");
        return records;
    }
    std::string bytes;
    long long fileSize = 0;
    if (!ReadRecordFile(name, total, bytes, fileSize)) {
        // Keep the file: it may be readable again later, and an empty level is playable. The
        // editor's save keeps it aside.
        LogFile::WriteError(name.c_str(), " Load failed, empty level used");
        NoteUnreadableFile(name);
        return records;
    }
    LogFile::Write(name.c_str(), " Load OK");
    std::vector<std::string> problems;
    // Reports short data and repaired counts. A longer file does not show up here, because bytes
    // then holds exactly total, so it is checked separately and its message is put first.
    RecordsFromBytes<Record, Entries>(bytes.data(), bytes.size(), records, &problems);
    // Only the records were read; a longer file is reported from its measured size.
    if (fileSize > static_cast<long long>(total))
        problems.insert(problems.begin(), SizeProblem(fileSize, total, CellTotal));
    for (const std::string& p : problems)
        LogFile::WriteError(name.c_str(), p.c_str());
    return records;
}

// A failure goes to the log only; the caller gets no result to act on.
template <class Record>
void SaveLayer(bool named, const std::string& name, const Record* records, const char* okDetail)
{
    if (!named) {
        LogFile::WriteError("SaveLevelData", " No file name for this level, nothing saved");
        return;
    }
    if (SaveWholeFile(name, records, sizeof(Record) * CellTotal))
        LogFile::Write(name.c_str(), okDetail);
    else
        LogFile::WriteError(name.c_str(), " Save failed, previous file kept");
}

// Only the value 1 counts as used, matching the test that decides whether a cell's object is
// created.
template <class Entry, int Entries>
int32_t CountUsed(const Entry (&entries)[Entries])
{
    return static_cast<int32_t>(std::count_if(entries, entries + Entries, [](const Entry& e) { return e.used == 1; }));
}

} // namespace

bool LevelData::EnvFileName(int level, std::string& name)
{
    return FileName("DATA/LevelData/EnvLevData_", level, name);
}

bool LevelData::EnemyFileName(int level, std::string& name) { return FileName("DATA/Enemy/EneLevData_", level, name); }

void LevelData::EnvRecordsFromBytes(const void* data, size_t size, EnvCellRecord* records,
                                    std::vector<std::string>* problems)
{
    RecordsFromBytes<EnvCellRecord, EnvEntriesPerCell>(data, size, records, problems);
}

void LevelData::EnemyRecordsFromBytes(const void* data, size_t size, EnemyCellRecord* records,
                                      std::vector<std::string>* problems)
{
    RecordsFromBytes<EnemyCellRecord, EnemyEntriesPerCell>(data, size, records, problems);
}

int LevelData::InitCells()
{
    // A level still held would leak here; the teardown normally freed it.
    FreeLevelData();
    LayOutCells();
    LoadLevelData();
    // EnvLevelData can be read without a null test because LoadLayer returns an array on each of
    // its paths.
    for (int i = 0; i < CellTotal; ++i)
        Cells[i].kind = EnvLevelData[i].kind;
    return 1;
}

int LevelData::LoadLevelData()
{
    // Has to come first: both pointers are overwritten below and the old arrays would be lost.
    FreeLevelData();
    std::string name;
    bool named = EnvFileName(WorkingPlayerState.level, name);
    EnvLevelData = LoadLayer<EnvCellRecord, EnvEntriesPerCell>(named, name, "environment");
    named = EnemyFileName(WorkingPlayerState.level, name);
    EnemyLevelData = LoadLayer<EnemyCellRecord, EnemyEntriesPerCell>(named, name, "enemy");
    return 1;
}

int LevelData::SaveLevelData()
{
    // With either layer not loaded, neither file is touched, so a level's two files are not saved
    // from half a level.
    if (!EnvLevelData || !EnemyLevelData)
        return 1;
    for (int i = 0; i < CellTotal; ++i) {
        EnvCellRecord& r = EnvLevelData[i];
        r.count = CountUsed(r.entries);
        // The first entry decides the cell's kind. The kind is reset first because SetCellKind
        // passes the old one to TerrainCellKind; if the first entry is unused, the stored kind
        // stays as it was.
        if (r.entries[0].used == 1) {
            r.kind = KindNone;
            SetCellKind(i, r.entries[0].typeId);
        }
    }
    std::string name;
    // Names the level of the working record now, not the one that was loaded, so the level must
    // not change between loading and saving.
    bool named = EnvFileName(WorkingPlayerState.level, name);
    SaveLayer(named, name, EnvLevelData, " Save Environment data OK");

    for (int i = 0; i < CellTotal; ++i)
        EnemyLevelData[i].count = CountUsed(EnemyLevelData[i].entries);
    named = EnemyFileName(WorkingPlayerState.level, name);
    SaveLayer(named, name, EnemyLevelData, " Save Enemy data OK");
    return 1;
}

// Changes only the record; Cells gets its copy in InitCells. Without a loaded level or with a cell
// outside the grid it does nothing.
int LevelData::SetCellKind(int cell, int typeId)
{
    if (EnvLevelData && cell >= 0 && cell < CellTotal)
        EnvLevelData[cell].kind = TerrainCellKind(typeId, EnvLevelData[cell].kind);
    return 1;
}

int LevelData::FreeLevelData()
{
    delete[] EnvLevelData;
    delete[] EnemyLevelData;
    // Nulling makes a repeated call harmless, which InitCells relies on: it frees, and
    // LoadLevelData then frees again.
    EnvLevelData = nullptr;
    EnemyLevelData = nullptr;
    return 1;
}
