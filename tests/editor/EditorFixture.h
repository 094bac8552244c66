#pragma once
// A game on the generated data set, in a level, with the editor opened by Backspace as a
// player opens it; keys are held and let go across frames, as polled keys are seen. Frames
// are only checked, not drawn, unless a test looks at one.
#include "app/AppState.h"
#include "harness/GameHarness.h"
#include "platform/window/Keys.h"
#include "world/CellGrid.h"
#include "world/LevelData.h"
#include "world/LevelMeshList.h"
#include "world/PlayerState.h"
#include "world/editor/Editor.h"
#include "world/editor/EditorState.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace key = plat::key;

class EditorFixture : public ::testing::Test {
protected:
    // Use as ASSERT_TRUE(OpenEditor(...)).
    bool OpenEditor(int level = 1, int startCell = 2)
    {
        if (!harness::GeneratedDataAvailable() || !game.Start() || !game.StartLevel(level, startCell))
            return false;
        game.DrawFrames(false);
        return EnterFromPlay();
    }

    // Backspace in play: held for the play frame and the editor's creation, let go for the
    // first editor frame.
    bool EnterFromPlay()
    {
        game.KeyDown(key::Backspace);
        game.RunFrames(2);
        game.KeyUp(key::Backspace);
        game.RunFrames(1);
        return AppState == AppStateId::RunEditor;
    }

    // Backspace again, on to the first play frame of the level built from the saved files.
    bool LeaveToPlay()
    {
        Press({key::Backspace});
        return game.RunUntil([] { return AppState == AppStateId::PlayLevel; }, 5) && game.RunFrames(1) == 1;
    }

    void Frames(int n = 1) { game.RunFrames(n); }
    void Hold(std::initializer_list<int> keys)
    {
        for (int k : keys)
            game.KeyDown(k);
    }
    void Release(std::initializer_list<int> keys)
    {
        for (int k : keys)
            game.KeyUp(k);
    }
    // Down for one frame, up for the next.
    void Press(std::initializer_list<int> keys)
    {
        Hold(keys);
        Frames();
        Release(keys);
        Frames();
    }
    // A cursor key: first the repeat clock is let run out, as a player's next press would.
    void Step(std::initializer_list<int> keys)
    {
        game.RunUntil([] { return EditorRepeatReady == 1; }, 20);
        Press(keys);
    }

    static int Cell() { return WorkingPlayerState.startCell; }
    static EnvEntry& Env(int slot) { return EnvLevelData[Cell()].entries[slot]; }
    static EnemyEntry& Enemy(int slot) { return EnemyLevelData[Cell()].entries[slot]; }
    static mathx::Vector3 PositionOf(const float (&p)[3]) { return {p[0], p[1], p[2]}; }

    // The records of a level's files as saved, read back as the game reads them.
    void ReadSaved(int level, std::vector<EnvCellRecord>& env, std::vector<EnemyCellRecord>& enemy) const
    {
        std::string envName, enemyName;
        LevelData::EnvFileName(level, envName);
        LevelData::EnemyFileName(level, enemyName);
        std::string envBytes = game.ReadFile(envName), enemyBytes = game.ReadFile(enemyName);
        env.assign(CellTotal, EnvCellRecord{});
        enemy.assign(CellTotal, EnemyCellRecord{});
        LevelData::EnvRecordsFromBytes(envBytes.data(), envBytes.size(), env.data());
        LevelData::EnemyRecordsFromBytes(enemyBytes.data(), enemyBytes.size(), enemy.data());
    }

    harness::GameHarness game{harness::DataSet::Generated};
};

inline void ExpectVector(const mathx::Vector3& a, const mathx::Vector3& b, const char* what = "")
{
    EXPECT_EQ(a.x, b.x) << what;
    EXPECT_EQ(a.y, b.y) << what;
    EXPECT_EQ(a.z, b.z) << what;
}

inline void ExpectAt(const float (&p)[3], const mathx::Vector3& v, const char* what = "")
{
    EXPECT_EQ(p[0], v.x) << what;
    EXPECT_EQ(p[1], v.y) << what;
    EXPECT_EQ(p[2], v.z) << what;
}

// The pixel a world point is drawn at with the camera's current matrices, in a frame of
// width x height (rows top first); false when it lies behind the eye or off the frame.
bool ProjectToFrame(const mathx::Vector3& world, int width, int height, int& px, int& py);

// A frame as the device drew it.
struct Frame {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    bool Read(harness::GameHarness& game) { return game.ReadFrame(rgba, width, height); }
    // Mean of r + g + b over the square of half-size r around (x, y), 0..765.
    double Brightness(int x, int y, int r) const;
    // Mean of one channel (0 r, 1 g, 2 b) over that square, 0..255.
    double Channel(int x, int y, int r, int channel) const;
    // Mean absolute difference of r, g, b to another frame of the same size over that square.
    double Difference(const Frame& other, int x, int y, int r) const;
    // Pixels in the error texture's magenta, a share of the frame.
    double Magenta() const;
};

// Saves the frame as build/frames/<name>, for a person to look at.
void KeepFrame(harness::GameHarness& game, const std::string& name);
