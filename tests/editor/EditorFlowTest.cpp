// The editor as a player meets it: Backspace in play opens it on the cell being played, the
// edits are saved when it is left (by Backspace or by closing the window) and the level built
// again from the saved files shows them.
#include "EditorFixture.h"

#include "app/Application.h"
#include "engine/Camera.h"
#include "engine/ScrollPosition.h"
#include "world/CellManager.h"
#include "world/GameProcessor.h"
#include "world/ScreenFlags.h"
#include "world/objects/EnvObject.h"

#include <filesystem>

namespace {

constexpr int ScenerySixteenRows = 16; // environment palette row 16: the first static scenery
constexpr int FirstSceneryType = 81;
constexpr int FlowerType = 303;
constexpr int SnailType = 464;

class EditorFlow : public EditorFixture {
protected:
    // S + Up from a free slot: the first press places the palette's first mesh, each further
    // one the next.
    void StepToRow(int rows)
    {
        for (int i = 0; i <= rows; ++i)
            Press({'S', key::Up});
    }

    // A piece of scenery at the cursor's home spot and a flower and a snail beside it, as a
    // player makes them; returns the slots used.
    void MakeEdits(int& envSlot, int& flowerSlot, int& snailSlot)
    {
        Press({'Q'});
        envSlot = EditorSelectedSlot;
        ASSERT_GE(envSlot, 0);
        ASSERT_EQ(Env(envSlot).used, 0) << "the home spot is free in the generated level";
        StepToRow(ScenerySixteenRows);
        ASSERT_EQ(Env(envSlot).typeId, FirstSceneryType);
        home = EditorCursor;

        Press({key::F2});
        Step({key::Left});
        flowerSlot = EditorSelectedSlot;
        Press({key::F3});
        Step({key::Left});
        snailSlot = EditorSelectedSlot;
        Press({key::F4});
        ASSERT_EQ(Enemy(flowerSlot).typeId, FlowerType);
        ASSERT_EQ(Enemy(snailSlot).typeId, SnailType);
    }

    void ExpectEditsIn(const std::vector<EnvCellRecord>& env, const std::vector<EnemyCellRecord>& enemy, int cell,
                       int envSlot, int flowerSlot, int snailSlot)
    {
        const EnvEntry& e = env[cell].entries[envSlot];
        EXPECT_EQ(e.used, 1);
        EXPECT_EQ(e.typeId, FirstSceneryType);
        ExpectAt(e.position, home, "scenery");
        const EnemyEntry& f = enemy[cell].entries[flowerSlot];
        EXPECT_EQ(f.used, 1);
        EXPECT_EQ(f.typeId, FlowerType);
        ExpectAt(f.position, mathx::Vec3Add(home, {-10, 0, 0}), "flower");
        const EnemyEntry& s = enemy[cell].entries[snailSlot];
        EXPECT_EQ(s.used, 1);
        EXPECT_EQ(s.typeId, SnailType);
        ExpectAt(s.position, mathx::Vec3Add(home, {-20, 0, 0}), "snail");
    }

    mathx::Vector3 home{};
};

} // namespace

TEST_F(EditorFlow, BackspaceInPlayOpensTheEditorOnTheCellBeingPlayed)
{
    ASSERT_TRUE(harness::GeneratedDataAvailable() && game.Start() && game.StartLevel(1, 2));
    game.QuietOverlays();
    game.DrawFrames(false);
    // Fly on into the next row: the record's start cell follows the scroll.
    ASSERT_TRUE(game.RunUntil([] { return CurrentCell == 7; }, 50 * 30));
    EXPECT_EQ(WorkingPlayerState.startCell, 7);

    game.KeyDown(key::Backspace);
    game.RunFrames(1);
    EXPECT_EQ(AppState, AppStateId::CreateEditor);
    game.RunFrames(1);
    EXPECT_EQ(AppState, AppStateId::RunEditor);
    EXPECT_NE(ActiveEditor, nullptr);
    EXPECT_EQ(Camera::type, CameraEditor);
    EXPECT_EQ(EditorMode, EditorModeEnvironment);
    ExpectVector(ScrollPosition, Cells[7].origin);
    ExpectVector(EditorCursor, Cells[7].origin);
    std::string log = game.Log();
    EXPECT_NE(log.find("\nEnable Edit Mode -  \n"), std::string::npos);
    EXPECT_NE(log.find("Init Editor Render -  \n"), std::string::npos);

    // Held on from play, Backspace does not leave; let go and pressed again, it does.
    game.RunFrames(20);
    EXPECT_EQ(AppState, AppStateId::RunEditor);
    game.KeyUp(key::Backspace);
    game.RunFrames(1);
    EXPECT_EQ(AppState, AppStateId::RunEditor);
    ASSERT_TRUE(LeaveToPlay());
    EXPECT_EQ(ActiveEditor, nullptr);
    EXPECT_EQ(CurrentCell, 7);
    EXPECT_EQ(Camera::type, CameraGame);
    log = game.Log();
    EXPECT_NE(log.find("Delete Editor Render -  \nDisable Edit Mode -  \n"), std::string::npos);

    // Left with Backspace held on while the level is built again: play goes on until it is
    // let go and pressed anew.
    ASSERT_TRUE(EnterFromPlay());
    Hold({key::Backspace});
    Frames(1);
    ASSERT_EQ(AppState, AppStateId::DestroyEditor);
    Frames(8);
    EXPECT_EQ(AppState, AppStateId::PlayLevel);
    Release({key::Backspace});
    Frames(1);
    Hold({key::Backspace});
    Frames(1);
    EXPECT_EQ(AppState, AppStateId::CreateEditor);
    Release({key::Backspace});
    Frames(1);
}

TEST_F(EditorFlow, LeavingSavesBothFilesAndTheLevelBuiltAgainShowsTheEdits)
{
    ASSERT_TRUE(harness::GeneratedDataAvailable() && game.Start() && game.StartLevel(1, 2));
    game.QuietOverlays();
    game.RunFrames(1);
    Frame before;
    ASSERT_TRUE(before.Read(game));
    game.DrawFrames(false);
    ASSERT_TRUE(EnterFromPlay());
    int envSlot = 0, flowerSlot = 0, snailSlot = 0;
    MakeEdits(envSlot, flowerSlot, snailSlot);

    game.DrawFrames(true);
    ASSERT_TRUE(LeaveToPlay());
    std::vector<EnvCellRecord> env;
    std::vector<EnemyCellRecord> enemy;
    ReadSaved(1, env, enemy);
    ExpectEditsIn(env, enemy, 2, envSlot, flowerSlot, snailSlot);
    EXPECT_EQ(env[2].count, EnvLevelData[2].count);
    std::string log = game.Log();
    EXPECT_NE(log.find("DATA/LevelData/EnvLevData_01.dat -  Save Environment data OK"), std::string::npos);
    EXPECT_NE(log.find("DATA/Enemy/EneLevData_01.dat -  Save Enemy data OK"), std::string::npos);

    // The level was built again from those files: the start cell holds the new scenery.
    const GameProcessor& p = GameProcessors[Cells[2].processorSlot];
    bool found = false;
    for (int i = 0; i < p.envCount; ++i)
        found = found || (p.envObjects[i]->typeId == FirstSceneryType && p.envObjects[i]->position.z == home.z &&
                          p.envObjects[i]->position.x == home.x);
    EXPECT_TRUE(found);

    // Built again at a new game's first cell, the level opens with the first help once more.
    EXPECT_EQ(OverlayState, OverlaySmallHelp);
    game.QuietOverlays();
    game.RunFrames(1);
    Frame after;
    ASSERT_TRUE(after.Read(game));
    KeepFrame(game, "editor-rebuilt-level.png");
    int x = 0, y = 0;
    ASSERT_TRUE(ProjectToFrame(home, after.width, after.height, x, y));
    EXPECT_GT(after.Difference(before, x, y - after.height / 40, after.height / 40), 20.0)
        << "the scenery shows where it was placed";
    EXPECT_LT(after.Magenta(), 0.001);
}

TEST_F(EditorFlow, ClosingTheWindowInTheEditorKeepsTheEdits)
{
    ASSERT_TRUE(OpenEditor());
    int envSlot = 0, flowerSlot = 0, snailSlot = 0;
    MakeEdits(envSlot, flowerSlot, snailSlot);
    game.Finish();
    std::vector<EnvCellRecord> env;
    std::vector<EnemyCellRecord> enemy;
    ReadSaved(1, env, enemy);
    ExpectEditsIn(env, enemy, 2, envSlot, flowerSlot, snailSlot);
    EXPECT_NE(game.Log().find("Disable Edit Mode -  \n"), std::string::npos);
}

TEST_F(EditorFlow, AFolderInPlaceOfALevelFileIsPlayedEmptyAndNeverSavedOver)
{
    ASSERT_TRUE(harness::GeneratedDataAvailable());
    const std::string envName = "DATA/LevelData/EnvLevData_01.dat";
    std::filesystem::remove(game.Dir().PathOf(envName));
    game.Dir().MakeDir(envName); // no file of ours: it can be neither read nor replaced
    ASSERT_TRUE(OpenEditor());
    EXPECT_EQ(EnvLevelData[2].entries[0].used, 0) << "played as an empty level";
    Press({'S', key::Up});
    testing::internal::CaptureStderr();
    ASSERT_TRUE(LeaveToPlay());
    std::string told = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(std::filesystem::is_directory(game.Dir().PathOf(envName)));
    EXPECT_FALSE(game.Dir().Exists(envName + ".unreadable"));
    EXPECT_NE(told.find("could not save \"" + envName + "\" (not a regular file)"), std::string::npos) << told;
    std::string log = game.Log();
    EXPECT_NE(log.find("! Error ! " + envName + " -  Save failed, previous file kept"), std::string::npos);
    EXPECT_NE(log.find("DATA/Enemy/EneLevData_01.dat -  Save Enemy data OK"), std::string::npos);
}
