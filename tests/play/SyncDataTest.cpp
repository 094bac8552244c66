// The player's own data folder kept up to date from the generated set by scripts/sync-data:
// missing files come back, files still as they were written follow the generator, and what the
// player or the game changed is never touched.
#include "harness/TempWorkDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using harness::TempWorkDir;

namespace {

class SyncDataTest : public ::testing::Test {
protected:
    void Generate(const std::string& path, const std::string& bytes)
    {
        ASSERT_TRUE(generated.Write(path, bytes));
        std::string list;
        generated.Read(".datagen-files", list);
        if (list.find(path + "\n") == std::string::npos) {
            ASSERT_TRUE(generated.Write(".datagen-files", list + path + "\n"));
        }
    }

    int Sync()
    {
        std::string command = "'" ORVANEL_SOURCE_DIR "/scripts/sync-data' '" + generated.Path() + "' '" +
                              player.PathOf("orvanel") + "' >/dev/null";
        return std::system(command.c_str());
    }

    std::string Player(const std::string& path)
    {
        std::string bytes;
        return player.Read("orvanel/" + path, bytes) ? bytes : "<missing>";
    }

    TempWorkDir generated{false};
    TempWorkDir player{false};
};

} // namespace

TEST_F(SyncDataTest, TheFolderFollowsTheGeneratorButKeepsWhatThePlayerChanged)
{
    Generate("DATA/LevelData/EnvLevData_01.dat", "level one");
    Generate("DATA/LevelData/EnvLevData_02.dat", "level two");
    Generate("DATA/sound/theme_1.ogg", "theme");
    Generate("kvdata/splash1.jpg", "splash");
    ASSERT_EQ(Sync(), 0);
    EXPECT_EQ(Player("DATA/LevelData/EnvLevData_01.dat"), "level one");
    EXPECT_EQ(Player("kvdata/splash1.jpg"), "splash");

    // The editor saves level 1; the game writes its records; the player deletes the theme.
    ASSERT_TRUE(player.Write("orvanel/DATA/LevelData/EnvLevData_01.dat", "edited"));
    ASSERT_TRUE(player.Write("orvanel/DATA/options.dat", "options"));
    ASSERT_TRUE(player.Write("orvanel/DATA/profile.dat", "profiles"));
    ASSERT_TRUE(player.Write("orvanel/LogFile.txt", "log"));
    std::filesystem::remove(player.PathOf("orvanel/DATA/sound/theme_1.ogg"));
    // A new generator changes both levels and the splash.
    Generate("DATA/LevelData/EnvLevData_01.dat", "level one, new");
    Generate("DATA/LevelData/EnvLevData_02.dat", "level two, new");
    Generate("kvdata/splash1.jpg", "splash, new");
    Generate("DATA/Player/Shot.ini", "shots");
    ASSERT_EQ(Sync(), 0);

    EXPECT_EQ(Player("DATA/LevelData/EnvLevData_01.dat"), "edited");
    EXPECT_EQ(Player("DATA/LevelData/EnvLevData_02.dat"), "level two, new");
    EXPECT_EQ(Player("kvdata/splash1.jpg"), "splash, new");
    EXPECT_EQ(Player("DATA/sound/theme_1.ogg"), "theme") << "a deleted file comes back";
    EXPECT_EQ(Player("DATA/Player/Shot.ini"), "shots");
    EXPECT_EQ(Player("DATA/options.dat"), "options");
    EXPECT_EQ(Player("DATA/profile.dat"), "profiles");
    EXPECT_EQ(Player("LogFile.txt"), "log");

    // The edit stays through later runs; deleting it brings the generator's level back.
    Generate("DATA/LevelData/EnvLevData_01.dat", "level one, newer");
    ASSERT_EQ(Sync(), 0);
    EXPECT_EQ(Player("DATA/LevelData/EnvLevData_01.dat"), "edited");
    std::filesystem::remove(player.PathOf("orvanel/DATA/LevelData/EnvLevData_01.dat"));
    ASSERT_EQ(Sync(), 0);
    EXPECT_EQ(Player("DATA/LevelData/EnvLevData_01.dat"), "level one, newer");
}

TEST_F(SyncDataTest, RecordsOfTheGameAreNeverWrittenEvenWhenListed)
{
    Generate("DATA/profile.dat", "from the generator");
    Generate("DATA/Options.dat", "from the generator");
    ASSERT_EQ(Sync(), 0);
    EXPECT_EQ(Player("DATA/profile.dat"), "<missing>");
    EXPECT_EQ(Player("DATA/Options.dat"), "<missing>");
}

TEST_F(SyncDataTest, WithoutAGeneratedSetNothingIsWritten)
{
    EXPECT_NE(Sync(), 0);
    EXPECT_FALSE(player.Exists("orvanel"));
}
