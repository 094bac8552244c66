/*
 * Checks how the options file is loaded, repaired and saved. Record builds the exact bytes of a
 * stored options structure, so tests can place a file and compare the saved one byte for byte.
 * ExpectValues compares the five integer settings in memory. Each test has its own temporary
 * folder with a DATA directory and an open log, and starts from options filled with junk.
 */
#include "app/LogFile.h"
#include "app/Options.h"
#include "engine/Graphics.h"
#include "harness/OrdinaryUser.h"
#include "harness/TempWorkDir.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

// In the order volume of sound, volume of music, video mode, light quality, full screen; the
// braced lists below rely on it.
struct Values {
    int32_t sound, music, mode, light, full;
};

std::string Record(Values v, float w = 0, float h = 0, const char* reserved = nullptr)
{
    // Zeroed first, so fields not given are 0 in the image.
    Options o{};
    o.soundVolume = v.sound;
    o.musicVolume = v.music;
    o.videoMode = v.mode;
    o.lightQuality = v.light;
    o.fullScreen = v.full;
    o.screenWidth = w;
    o.screenHeight = h;
    if (reserved)
        std::memcpy(o.reserved, reserved, sizeof o.reserved);
    return std::string(reinterpret_cast<const char*>(&o), sizeof o);
}

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.MakeDir("DATA");
        LogFile::Open("LogFile.txt");
        // A field that loading fails to set keeps 0x55 in each byte and shows up in the
        // comparisons.
        std::memset(&GameOptions, 0x55, sizeof GameOptions);
    }
    void TearDown() override { LogFile::Forget(); }
    std::string File(const char* name)
    {
        std::string bytes;
        dir.Read(name, bytes);
        return bytes;
    }
    void ExpectValues(Values v)
    {
        EXPECT_EQ(GameOptions.soundVolume, v.sound);
        EXPECT_EQ(GameOptions.musicVolume, v.music);
        EXPECT_EQ(GameOptions.videoMode, v.mode);
        EXPECT_EQ(GameOptions.lightQuality, v.light);
        EXPECT_EQ(GameOptions.fullScreen, v.full);
    }
    harness::TempWorkDir dir;
};

} // namespace

TEST_F(OptionsTest, MissingFileWritesTheDefaults)
{
    Graphics::LoadOptions();
    ExpectValues({20, 10, 5, 1, 1});
    // The whole record is compared, so the screen size and the reserved bytes must have been
    // written as zeros.
    EXPECT_EQ(File("DATA/options.dat"), Record({20, 10, 5, 1, 1}));
    EXPECT_NE(File("LogFile.txt").find("Load OPTIONS -  Load DEFAULT Options OK\n"), std::string::npos);
}

TEST_F(OptionsTest, AFileThatCannotBeReadIsKeptBesideTheDefaults)
{
    const std::string mine = Record({55, 44, 3, 2, 0}, 800, 600);
    dir.Write("DATA/options.dat", mine);
    // The ordinary user below needs access to the folder, to move the old file aside and write a
    // new one.
    harness::OpenToEveryone(dir.Path());
    ASSERT_EQ(::chmod(dir.PathOf("DATA/options.dat").c_str(), 0), 0);
    {
        // Root can read a file even with mode 0, so loading runs as an ordinary user. The block
        // ends that before the results are read.
        harness::AsOrdinaryUser user;
        ASSERT_TRUE(user.Active());
        Graphics::LoadOptions();
    }
    ExpectValues({20, 10, 5, 1, 1});
    EXPECT_EQ(File("DATA/options.dat"), Record({20, 10, 5, 1, 1}));
    ::chmod(dir.PathOf("DATA/options.dat.unreadable").c_str(), 0644);
    // The player's settings must survive under the new name; its mode was opened up above just so
    // the test can read it.
    EXPECT_EQ(File("DATA/options.dat.unreadable"), mine);
    std::string log = File("LogFile.txt");
    EXPECT_NE(log.find("DATA/options.dat -  Unreadable file kept as DATA/options.dat.unreadable\n"), std::string::npos) << log;
}

TEST_F(OptionsTest, DefaultsHoldWithoutADataFolder)
{
    // With no folder the defaults cannot be saved, yet they must still hold in memory, and the
    // folder must not be created.
    std::filesystem::remove(dir.PathOf("DATA"));
    Graphics::LoadOptions();
    ExpectValues({20, 10, 5, 1, 1});
    EXPECT_FALSE(dir.Exists("DATA"));
}

TEST_F(OptionsTest, ShortAndEmptyFilesLeaveTheRestZero)
{
    dir.Write("DATA/options.dat", "");
    Graphics::LoadOptions();
    // An empty file counts as read: it gives zeros, not the defaults a missing file gives.
    ExpectValues({0, 0, 0, 0, 0});
    EXPECT_EQ(GameOptions.screenWidth, 0.0f);
    EXPECT_NE(File("LogFile.txt").find("Load OPTIONS -  Load Options OK\n"), std::string::npos);

    // 20 bytes hold just the five 4-byte integers, so the stored 800 x 600 and the reserved bytes
    // are cut off and must load as 0.
    dir.Write("DATA/options.dat", Record({33, 44, 3, 2, 0}, 800, 600, "reserved-bytes-here!").substr(0, 20));
    Graphics::LoadOptions();
    ExpectValues({33, 44, 3, 2, 0});
    EXPECT_EQ(GameOptions.screenWidth, 0.0f);
    EXPECT_EQ(GameOptions.screenHeight, 0.0f);
    for (uint8_t b : GameOptions.reserved)
        EXPECT_EQ(b, 0);
}

TEST_F(OptionsTest, ReservedBytesComeBackUnchanged)
{
    std::string stored = Record({50, 60, 2, 0, 0}, 640, 480, "\x01\x02\x03 kept as they were");
    // The extra bytes must not come back either: the file saved below is one record long.
    dir.Write("DATA/options.dat", stored + "trailing bytes are ignored");
    Graphics::LoadOptions();
    // Changing other fields shows that saving writes the current values while the reserved bytes
    // pass through.
    GameOptions.screenWidth = 800.0f;
    GameOptions.screenHeight = 600.0f;
    Graphics::SaveOptions();
    EXPECT_EQ(File("DATA/options.dat"), Record({50, 60, 2, 0, 0}, 800, 600, "\x01\x02\x03 kept as they were"));
}

TEST_F(OptionsTest, ValuesOutOfRangeAreRepairedAndLogged)
{
    struct Case {
        Values stored;
        Values loaded;
    } cases[] = {
        {{150, -5, 12, 3, 2}, {100, 0, 5, 1, 1}},
        {{-1, 101, -1, -1, -7}, {0, 100, 5, 1, 1}},
        {{0, 100, 11, 2, 0}, {0, 100, 11, 2, 0}}, // the edges are kept
    };
    for (const Case& c : cases) {
        dir.Write("DATA/options.dat", Record(c.stored));
        Graphics::LoadOptions();
        ExpectValues(c.loaded);
    }
    // Looked for after all the cases, so it proves that at least one repair was logged, not each
    // of them.
    EXPECT_NE(File("LogFile.txt").find("! Error ! Load OPTIONS"), std::string::npos);
}
