/*
 * Base for the world tests: it resets the shared globals before each test, undoes the test hooks
 * afterwards, and offers helpers that read back the log and files. Derived fixtures must run this
 * SetUp before filling Profiles or WorkingPlayerState, because it clears both, and should release
 * their own data before calling this TearDown.
 */
#pragma once
// A fresh working directory with DATA/LevelData and DATA/Enemy, the log open in it, and the
// world's records back at their start-of-run state.
#include "app/LogFile.h"
#include "harness/TempWorkDir.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/IniFile.h"
#include "world/LevelData.h"
#include "world/LevelStatistics.h"
#include "world/ProfileFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// Compares records as raw memory, padding included. A smaller size gives just the leading bytes,
// as for a truncated file; it must not exceed the object.
template <class T>
std::string BytesOf(const T& value, size_t size = sizeof(T))
{
    return std::string(reinterpret_cast<const char*>(&value), size);
}

class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.MakeDir("DATA/LevelData");
        dir.MakeDir("DATA/Enemy");
        plat::ClearProfileCache();
        ASSERT_EQ(LogFile::Open("LogFile.txt"), 1);
        Profiles = ProfileFile{};
        WorkingPlayerState = PlayerState{};
        ClearLevelStatistics();
    }

    void TearDown() override
    {
        // Turns off a write failure a test may have set, which would otherwise hit later saves.
        plat::SetAtomicWriteFailureAfter(-1);
        LevelData::FreeLevelData();
        LogFile::Forget();
        plat::ClearProfileCache();
    }

    std::string Log() const
    {
        std::string text;
        dir.Read("LogFile.txt", text);
        return text;
    }

    // The added newline ties the match to the end of a line, but its beginning is free.
    bool LogHas(const std::string& line) const { return Log().find(line + "\n") != std::string::npos; }

    std::string FileBytes(const std::string& relative) const
    {
        std::string bytes;
        EXPECT_TRUE(dir.Read(relative, bytes)) << relative;
        return bytes;
    }

    // Names in the directory that are not the expected ones (left-over temporaries).
    std::vector<std::string> EntriesOf(const std::string& relative) const
    {
        // Subfolders are listed too, in no fixed order.
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.PathOf(relative)))
            names.push_back(e.path().filename().string());
        return names;
    }

    harness::TempWorkDir dir;
};
