// The game itself runs on the generated set: its loaders take every file without a fallback,
// a message box or an error line.
#include "GeneratedSet.h"

#include "harness/GameHarness.h"
#include "platform/system/MessageBox.h"
#include "sound/Sound.h"
#include "sound/SoundManager.h"

#include <gtest/gtest.h>

TEST(GameLoad, TheGameRunsOnTheSetWithoutComplaint)
{
    std::vector<std::string> boxes;
    plat::SetMessageBoxSink([&](const std::string& text, const std::string& caption) { boxes.push_back(caption + ": " + text); });
    {
        harness::GameHarness game(harness::DataSet::Generated);
        ASSERT_TRUE(game.Start());
        game.RunFrames(60); // the intro, with the sound system and its 25 effects loaded
        // Every effect and theme plays: its file decoded into a buffer or a stream.
        for (int id = 0; id < SoundEffectCount; ++id) {
            SoundManager::PlaySound(id);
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
        std::string log = game.Log();
        EXPECT_EQ(log.find("! Error !"), std::string::npos) << log;
        EXPECT_EQ(log.find("Load default texture"), std::string::npos) << log;
        EXPECT_EQ(log.find("Error Load_Mesh_FileMesh"), std::string::npos) << log;
    }
    plat::SetMessageBoxSink({});
    for (const std::string& b : boxes)
        ADD_FAILURE() << b;
}
