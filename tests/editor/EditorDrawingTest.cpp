// The editor's frame: the whole level from the records with its markers, the highlight of
// the selected placement in each layer, and the info panel's lines.
#include "EditorFixture.h"

#include "engine/Camera.h"
#include "engine/Font.h"
#include "engine/ScrollPosition.h"
#include "world/editor/EditorInfo.h"

namespace {

constexpr uint32_t White = 0x00FFFFFF;

std::vector<std::string> TextsAt(float x)
{
    std::vector<std::string> texts;
    for (const EditorInfoItem& item : EditorInfoItems())
        if (item.x == x)
            texts.push_back(item.text);
    return texts;
}

class EditorDrawing : public EditorFixture {
protected:
    void SetUp() override { Camera::editorOffset = {0, 0, 0}; }

    // Raised and drawn back until a long stretch of the level is in view.
    void WideView(int frames = 40)
    {
        Hold({'C', key::PageUp, key::Down});
        Frames(frames);
        Release({'C', key::PageUp, key::Down});
        Frames();
    }

    bool Pixel(const Frame& f, const mathx::Vector3& at, int& x, int& y)
    {
        return ProjectToFrame(at, f.width, f.height, x, y);
    }
};

} // namespace

TEST(EditorPanel, TheLinesShowModeRowAnchorCursorSlotAndTurnTruncated)
{
    LayOutCells();
    WorkingPlayerState.startCell = 12; // row 2, lane 2
    EditorMode = EditorModeEnemy;
    ScrollPosition = {0.0f, 0.0f, 812.9f};
    EditorCursor = {-12.7f, 3.5f, 900.25f};
    EditorSelectedSlot = EditorNone;
    EditorRotation = {0.0f, -0.78539819f, 0.5235988f};

    std::vector<EditorInfoItem> items = EditorInfoItems();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].text, "EDIT ENEMY");
    EXPECT_EQ(items[0].colour, 0x0000FFFFu);
    EXPECT_EQ(items[0].align, FontAlignCentre);
    EXPECT_EQ(TextsAt(-395), (std::vector<std::string>{"Current Cell", "Global Shift", "X ", "Y ", "Z ", "PointerGlobal",
                                                        "X ", "Y ", "Z ", "PointerLocal", "X ", "Y ", "Z ",
                                                        "PointLinkMesh", "-100", "AngelRotMesh", "X ", "Y ", "Z "}));
    EXPECT_EQ(TextsAt(-250), std::vector<std::string>{"3"});
    // Anchor, cursor, cursor within the cell (origin z 800), degrees: truncated toward zero.
    EXPECT_EQ(TextsAt(-375), (std::vector<std::string>{"0", "0", "812", "-12", "3", "900", "-12", "3", "100", "0",
                                                        "-44", "29"}));
    for (const EditorInfoItem& item : items) {
        EXPECT_EQ(item.colour >> 24, 0u) << item.text << ": the glyphs' alpha gives the coverage";
        EXPECT_TRUE(item.x >= -400 && item.x < 400 && item.y > -300 && item.y < 300) << item.text;
        if (item.x == -375) {
            EXPECT_EQ(item.colour, White) << "numbers are white";
        }
    }
    EditorMode = EditorModeEnvironment;
    EXPECT_EQ(EditorInfoItems()[0].text, "EDIT ENVIRONMENT");
}

TEST_F(EditorDrawing, TheWholeLevelWithMarkersWhereCellsHaveNoTerrain)
{
    ASSERT_TRUE(OpenEditor());
    Press({key::Delete}); // the current cell without terrain as well
    WideView(150);
    game.DrawFrames(true);
    Frames();
    KeepFrame(game, "editor-whole-level.png");
    Press({'C', 'Q'});
    WideView();
    Frames();
    KeepFrame(game, "editor-start-of-level.png");
    Frame f;
    ASSERT_TRUE(f.Read(game));
    EXPECT_LT(f.Magenta(), 0.001);

    // The near bar of a cell pointer, in cell 1 (no terrain in the generated level) and in
    // the current cell 2, where it is drawn a second time, additively.
    ASSERT_EQ(EnvLevelData[1].entries[0].used, 0);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(Pixel(f, mathx::Vec3Add(Cells[1].origin, {150, 2, 4}), x1, y1));
    ASSERT_TRUE(Pixel(f, mathx::Vec3Add(Cells[2].origin, {-100, 2, 4}), x2, y2));
    double other = f.Brightness(x1, y1, 1), current = f.Brightness(x2, y2, 1);
    EXPECT_GT(other, 150.0) << "the marker shows";
    EXPECT_GT(current, other + 20.0) << "the current cell's marker is brighter";
    // The cell pointers are blue. A cell with terrain has none: the same bar there shows the
    // ground's colours.
    EXPECT_GT(f.Channel(x1, y1, 1, 2), 2 * std::max(f.Channel(x1, y1, 1, 0), f.Channel(x1, y1, 1, 1)));
    ASSERT_EQ(EnvLevelData[7].entries[0].used, 1);
    int x7 = 0, y7 = 0;
    ASSERT_TRUE(Pixel(f, mathx::Vec3Add(Cells[7].origin, {0, 2, 4}), x7, y7));
    EXPECT_GT(f.Channel(x1, y1, 1, 2) - f.Channel(x7, y7, 1, 2), 60.0);
}

TEST_F(EditorDrawing, TheSelectedPlacementIsHighlightedInItsLayerOnly)
{
    ASSERT_TRUE(OpenEditor());
    Press({'Q'});
    const mathx::Vector3 home = EditorCursor;
    for (int i = 0; i <= 16; ++i)
        Press({'S', key::Up}); // a rock
    Press({key::F2});
    Step({key::Left});
    Press({key::F3}); // a flower beside it
    Step({key::Right});
    Press({key::F1});
    ASSERT_EQ(Env(EditorSelectedSlot).typeId, 81);

    game.DrawFrames(true);
    Frames();
    KeepFrame(game, "editor-environment-highlight.png");
    Frame rockSelected;
    ASSERT_TRUE(rockSelected.Read(game));
    int rx = 0, ry = 0, fx = 0, fy = 0;
    ASSERT_TRUE(Pixel(rockSelected, mathx::Vec3Add(home, {0, 4, 0}), rx, ry));

    Press({key::F2}); // the same cursor in the enemy layer: the rock is not this layer's
    Step({key::Left});
    Frames();
    KeepFrame(game, "editor-enemy-highlight.png");
    Frame flowerSelected;
    ASSERT_TRUE(flowerSelected.Read(game));
    ASSERT_TRUE(Pixel(flowerSelected, mathx::Vec3Add(home, {-10, 10, 0}), fx, fy));
    EXPECT_GT(rockSelected.Brightness(rx, ry, 2), flowerSelected.Brightness(rx, ry, 2) + 60)
        << "the selected rock glows";

    Step({key::Left}); // off the flower: a free entry is selected
    Frames();
    Frame nothingSelected;
    ASSERT_TRUE(nothingSelected.Read(game));
    EXPECT_GT(flowerSelected.Difference(nothingSelected, fx, fy, 3), 10.0) << "the selected flower glows";
    EXPECT_LT(nothingSelected.Magenta(), 0.001);
}

TEST_F(EditorDrawing, OnlyTheTurnAboutTheVerticalShows)
{
    ASSERT_TRUE(OpenEditor());
    Press({'Q'});
    for (int i = 0; i <= 16; ++i)
        Press({'S', key::Up});
    Step({key::Left}); // the rock not highlighted
    game.DrawFrames(true);
    Frames();
    Frame straight;
    ASSERT_TRUE(straight.Read(game));
    EnvEntry* placed = nullptr;
    for (int i = 0; i < EnvEntriesPerCell; ++i)
        if (Env(i).typeId == 81 && Env(i).used == 1)
            placed = &Env(i);
    ASSERT_NE(placed, nullptr);
    placed->rotation[0] = 0.7f;
    placed->rotation[2] = -0.4f;
    Frames();
    Frame tilted;
    ASSERT_TRUE(tilted.Read(game));
    EXPECT_EQ(tilted.rgba, straight.rgba) << "turns about x and z are not shown";
    placed->rotation[1] = 0.7f;
    Frames();
    Frame turned;
    ASSERT_TRUE(turned.Read(game));
    EXPECT_NE(turned.rgba, straight.rgba);
}
