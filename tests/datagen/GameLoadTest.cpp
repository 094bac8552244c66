// The game itself runs on the generated set: its loaders take every file without a fallback,
// a message box or an error line, and its level files come back unchanged from a save.
#include "GeneratedSet.h"

#include "engine/Mesh.h"
#include "harness/GameHarness.h"
#include "harness/LogText.h"
#include "platform/system/MessageBox.h"
#include "sound/Sound.h"
#include "sound/SoundManager.h"
#include "world/LevelData.h"
#include "world/PlayerState.h"

#include <gtest/gtest.h>

// Message boxes are collected through a sink while the game starts, runs, plays its sounds and
// finishes, and each one caught becomes a test failure at the end.
TEST(GameLoad, TheGameRunsOnTheSetWithoutComplaint)
{
    // Declared outside the block because the sink holds it by reference, and boxes raised while
    // the harness is torn down must still land here.
    std::vector<std::string> boxes;
    plat::SetMessageBoxSink([&](const std::string& text, const std::string& caption) { boxes.push_back(caption + ": " + text); });
    {
        harness::GameHarness game(harness::DataSet::Generated);
        ASSERT_TRUE(game.Start());
        game.RunFrames(60); // the intro, with the sound system and its 25 effects loaded
        // Every effect and theme plays: its file decoded into a buffer or a stream.
        for (int id = 0; id < SoundEffectCount; ++id) {
            SoundManager::PlaySound(id);
            // Fatal, since the next line dereferences the pointer.
            ASSERT_NE(EffectSounds[id], nullptr);
            EXPECT_NE(EffectSounds[id]->IsPlaying(), 0) << EffectPaths[id];
        }
        SoundManager::StopAllSounds();
        for (int theme = 0; theme < MusicThemeCount; ++theme) {
            SoundManager::PlayMusic(theme);
            ASSERT_NE(MusicSound, nullptr);
            EXPECT_NE(MusicSound->IsPlaying(), 0) << MusicPaths[theme];
        }
        EXPECT_EQ(game.Finish(), 0);
        // Read after Finish, so lines logged during shutdown are searched too.
        std::string log = game.Log();
        EXPECT_EQ(log.find("! Error !"), std::string::npos) << log;
        EXPECT_EQ(log.find("Load default texture"), std::string::npos) << log;
        EXPECT_EQ(log.find("Error Load_Mesh_FileMesh"), std::string::npos) << log;
    }
    plat::SetMessageBoxSink({});
    for (const std::string& b : boxes)
        ADD_FAILURE() << b;
}

TEST(GameLoad, EveryModelLoadsThroughTheGamesMesh)
{
    harness::GameHarness game(harness::DataSet::Generated);
    ASSERT_TRUE(game.Start()); // the device the buffers live in
    int models = 0;
    for (const std::string& f : datagentest::Files()) {
        // The size test comes first because size() - 4 is unsigned and would wrap on a shorter
        // name.
        if (f.size() < 4 || f.compare(f.size() - 4, 4, ".mes") != 0)
            continue;
        // Drops "mes" but keeps the dot, so "Bee_01.mes" becomes "Bee_01.X", the name form the
        // game's loader is given.
        std::string name = f.substr(0, f.size() - 3) + "X";
        Mesh mesh;
        ASSERT_EQ(mesh.Load(name.c_str()), 1);
        // A second reading of the same file, straight through the file parser, gives the counts
        // that the game's mesh must match.
        MeshFileData file = datagentest::Model(name);
        EXPECT_EQ(mesh.subsetCount, static_cast<int>(file.subsets.size())) << name;
        EXPECT_EQ(mesh.attachPointCount, static_cast<int>(file.attachPointCount)) << name;
        EXPECT_NE(mesh.vertexBuffer, nullptr) << name;
        EXPECT_EQ(mesh.Release(), 1);
        ++models;
    }
    EXPECT_GT(models, 150);
    EXPECT_EQ(game.Finish(), 0);
    std::string log = game.Log();
    EXPECT_EQ(log.find("Load_Mesh_FileMesh refused"), std::string::npos);
    EXPECT_EQ(log.find("Error Load_Mesh_FileMesh"), std::string::npos);
    // At least, not exactly: the log covers the whole run, so loads other than this loop's may add
    // lines.
    EXPECT_GE(harness::Occurrences(log, "OK Load_Mesh_FileMesh"), static_cast<size_t>(models));
}

TEST(GameLoad, LevelFilesComeBackUnchangedFromALoadAndASave)
{
    harness::TempWorkDir dir;
    ASSERT_TRUE(dir.MirrorGeneratedData());
    for (int level = 1; level <= 10; ++level) {
        // LoadLevelData takes no argument; the level is chosen through this global, so it must be
        // set before the call.
        WorkingPlayerState.level = level;
        LevelData::LoadLevelData();
        ASSERT_NE(EnvLevelData, nullptr);
        LevelData::SaveLevelData();
        LevelData::FreeLevelData();
        for (const std::string& file : {"DATA/LevelData/EnvLevData_" + datagentest::Two(level) + ".dat",
                                        "DATA/Enemy/EneLevData_" + datagentest::Two(level) + ".dat"}) {
            std::string saved, original = datagentest::Read(file);
            ASSERT_TRUE(dir.Read(file, saved)) << file;
            // Two empty strings would compare equal below, so an empty original has to fail by
            // itself.
            EXPECT_FALSE(original.empty()) << file;
            // A plain comparison keeps a mismatch from printing both binary files into the test
            // output.
            EXPECT_TRUE(saved == original) << file << " changed in a load and a save";
        }
    }
    // Global state outlives the test, so it goes back to its defaults for whichever test runs
    // next.
    WorkingPlayerState = PlayerState{};
}
