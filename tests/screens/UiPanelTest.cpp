// The panel pattern driven as a player drives it: the pointer's start and motion, the hit
// boxes, hover with its sound, and one click per press and release.
#include "screens/PanelGame.h"

#include "app/WndProc.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using fonttest::Mode1024x768;
using fonttest::Mode800x600;
using paneltest::PanelGame;
using paneltest::Records;

constexpr uint32_t kAmber = 0x00FFCB05;
constexpr uint32_t kWhite = 0x00FFFFFF;

class Panel : public ::testing::Test {
protected:
    void Start(int mode, float widthFactor = 0.35f)
    {
        game = std::make_unique<PanelGame>(mode, records, widthFactor);
        ASSERT_TRUE(game->StartScreen());
    }
    void TearDown() override { game.reset(); }

    UiPanel& screen() { return game->screen; }
    const UiCursor& cursor() { return records.cursor; }
    // Puts the pointer on a hit point (from the centre) without the mouse.
    void PointAt(int hitX, int hitY)
    {
        records.cursor.cursorX = hitX + records.cursor.screenWidth / 2;
        records.cursor.cursorY = hitY + records.cursor.screenHeight / 2;
        screen().PlaceCursorQuad();
    }
    // Moves the mouse so that the pointer lands on a hit point at 800 x 600 (scale 1).
    void MoveTo(int hitX, int hitY)
    {
        // From the pointer itself: until the first update the layout's hit point is (400, 300).
        const int fromX = cursor().cursorX - cursor().screenWidth / 2;
        const int fromY = cursor().cursorY - cursor().screenHeight / 2;
        game->MoveMouse(hitX - fromX, -(hitY - fromY));
        game->RunFrames(1);
        ASSERT_EQ(cursor().hitX, hitX);
        ASSERT_EQ(cursor().hitY, hitY);
    }

    static Records records;
    std::unique_ptr<PanelGame> game;
};
Records Panel::records;

TEST_F(Panel, LayoutPutsThePointerAtPixel400x300FromTheBottomLeft)
{
    const struct {
        int mode;
        int width, height, hitX, hitY, half;
    } cases[] = {{Mode800x600, 800, 600, 0, 0, 20}, {Mode1024x768, 1024, 768, -112, -84, 26}};
    for (const auto& c : cases) {
        Start(c.mode);
        plat::SetCursorPosition(10, 10);
        screen().BeginLayout(true);
        EXPECT_EQ(cursor().cursorX, 400);
        EXPECT_EQ(cursor().cursorY, 300);
        EXPECT_EQ(cursor().screenWidth, c.width);
        EXPECT_EQ(cursor().screenHeight, c.height);
        int sx = 0, sy = 0;
        plat::GetCursorPosition(sx, sy);
        EXPECT_EQ(sx, 400);
        EXPECT_EQ(sy, 300);

        game->RunFrames(1); // no motion
        EXPECT_EQ(cursor().hitX, c.hitX) << c.width;
        EXPECT_EQ(cursor().hitY, c.hitY) << c.width;
        // The pointer's quad: a square of round(20 x scale) pixels each side of the hit point.
        const UiVertex* v = records.vertices;
        EXPECT_FLOAT_EQ(v[0].x, float(c.hitX - c.half));
        EXPECT_FLOAT_EQ(v[0].y, float(c.hitY + c.half));
        EXPECT_FLOAT_EQ(v[3].x, float(c.hitX + c.half));
        EXPECT_FLOAT_EQ(v[3].y, float(c.hitY - c.half));
        EXPECT_FLOAT_EQ(v[0].z, 0.05f); // depth and texture coordinates stay as laid out
        EXPECT_FLOAT_EQ(v[3].u, 1.0f);
        game.reset();
    }
}

TEST_F(Panel, PointerMovesByTheScaledOffsetAndStaysOnTheScreen)
{
    Start(Mode1024x768);
    // Window pixels times 1.28 on both axes, y inverted, rounded; clamped to 0..1024 x 0..768.
    const struct {
        int dx, dy;
        int x, y;
    } steps[] = {{10, 5, 413, 294},    {-1, -1, 412, 295}, {0, 0, 412, 295},     {-1000, 0, 0, 295},
                 {600, 0, 768, 295},   {600, 0, 1024, 295}, {0, 1000, 1024, 0},  {0, -300, 1024, 384},
                 {0, -300, 1024, 768}, {-3, 2, 1020, 765}};
    for (const auto& s : steps) {
        game->MoveMouse(s.dx, s.dy);
        game->RunFrames(1);
        EXPECT_EQ(cursor().cursorX, s.x) << s.dx << "," << s.dy;
        EXPECT_EQ(cursor().cursorY, s.y) << s.dx << "," << s.dy;
        EXPECT_EQ(cursor().hitX, s.x - 512);
        EXPECT_EQ(cursor().hitY, s.y - 384);
        int sx = 0, sy = 0;
        plat::GetCursorPosition(sx, sy);
        EXPECT_EQ(sx, 400); // back at rest for the next frame
        EXPECT_EQ(sy, 300);
    }
}

TEST_F(Panel, TextHitBoxesFollowTheWidthFactorAndExcludeTheirEdges)
{
    // "PLAY" in the 30-size font: 0.35 x 4 x 30 = 42 each side in the menu, 21 in the HUD.
    for (float k : {0.35f, 0.175f}) {
        Start(Mode800x600, k);
        const int half = k == 0.35f ? 42 : 21;
        ASSERT_EQ(screen().SetTextItem(11, 0, 0, 0.5f, "PLAY", kAmber, kWhite, 0, 1), 1);
        const struct {
            int x, y;
            bool inside;
        } cases[] = {{0, 1, true},          {0, 0, false},          {0, 29, true},          {0, 30, false},
                     {half - 1, 15, true},  {half, 15, false},      {-half + 1, 15, true},  {-half, 15, false},
                     {0, -5, false},        {half + 5, 15, false}};
        for (const auto& c : cases) {
            PointAt(c.x, c.y);
            EXPECT_EQ(screen().HitTest(11), c.inside ? 11 : 0) << k << ": " << c.x << "," << c.y;
        }
        // Not clickable: never reported.
        screen().SetTextItem(12, 0, 0, 0.5f, "PLAY", kAmber, kWhite, 0, 0);
        PointAt(0, 15);
        EXPECT_EQ(screen().HitTest(12), 0);
        game.reset();
    }
}

TEST_F(Panel, ReplacedTextKeepsItsBoxAndTextsAreCutToTheScreensField)
{
    Start(Mode1024x768);
    screen().SetTextItem(11, 10, -266, 0.5f, "PLAY", kAmber, kWhite, 0, 1);
    const UiVertex* v = records.vertices + 44;
    // At 1.28: x 12.8 +- 0.35 x 4 x 30 x 1.28, y from -340.48 up by 38.4.
    EXPECT_NEAR(v[0].x, 12.8f - 53.76f, 1e-3);
    EXPECT_NEAR(v[3].x, 12.8f + 53.76f, 1e-3);
    EXPECT_NEAR(v[3].y, -340.48f, 1e-3);
    EXPECT_NEAR(v[0].y, -340.48f + 38.4f, 1e-3);
    EXPECT_FLOAT_EQ(v[1].u, 1.0f);
    EXPECT_FLOAT_EQ(v[2].v, 1.0f);
    EXPECT_FLOAT_EQ(v[0].z, 0.5f);

    screen().SetItemText(11, "A MUCH LONGER TEXT");
    EXPECT_STREQ(records.widgets[11].text, "A MUCH LONGER TEXT");
    EXPECT_NEAR(v[3].x, 12.8f + 53.76f, 1e-3);

    // This screen's field holds 35 characters and the NUL.
    const std::string longText(50, 'W');
    screen().SetTextItem(12, 0, 0, 0.5f, longText.c_str(), kAmber, kWhite, 0, 1);
    EXPECT_EQ(std::string(records.widgets[12].text), longText.substr(0, 35));
    screen().SetItemText(12, longText.c_str());
    EXPECT_EQ(std::string(records.widgets[12].text).size(), 35u);

    // Laid out again with its own text: the copy onto itself keeps it whole.
    screen().SetItemText(11, records.widgets[11].text + 2);
    EXPECT_STREQ(records.widgets[11].text, "MUCH LONGER TEXT");
    screen().SetTextItem(11, 10, -266, 0.5f, records.widgets[11].text, kAmber, kWhite, 0, 1);
    EXPECT_STREQ(records.widgets[11].text, "MUCH LONGER TEXT");
}

TEST_F(Panel, ImageQuadsAndTheTableReset)
{
    Start(Mode1024x768);
    records.widgets[5].x = 7.0f;
    ASSERT_EQ(screen().SetImageItem(5, 100, -50, 0.6f, 40, 20, 0.25f, 0.5f, 0.5f, 0.75f, 0x11223344, 1), 1);
    const UiVertex* v = records.vertices + 20;
    const struct {
        float x, y, u, v;
    } corners[] = {{76.8f, -38.4f, 0.25f, 0.5f}, {179.2f, -38.4f, 0.5f, 0.5f},
                   {76.8f, -89.6f, 0.25f, 0.75f}, {179.2f, -89.6f, 0.5f, 0.75f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(v[i].x, corners[i].x, 1e-3) << i;
        EXPECT_NEAR(v[i].y, corners[i].y, 1e-3) << i;
        EXPECT_FLOAT_EQ(v[i].u, corners[i].u) << i;
        EXPECT_FLOAT_EQ(v[i].v, corners[i].v) << i;
        EXPECT_FLOAT_EQ(v[i].z, 0.6f);
    }
    EXPECT_EQ(records.widgets[5].colour, 0x11223344u);
    EXPECT_EQ(records.widgets[5].clickable, 1);
    EXPECT_FLOAT_EQ(records.widgets[5].x, 7.0f); // an image keeps the text layout it had

    screen().ResetTable();
    for (int i = 0; i < paneltest::kWidgets; ++i) {
        EXPECT_EQ(records.widgets[i].visible, 1);
        EXPECT_EQ(records.widgets[i].firstVertex, 4 * i);
        EXPECT_EQ(records.widgets[i].clickable, 0);
    }
    EXPECT_FLOAT_EQ(v[0].x, 0.0f);
    EXPECT_FLOAT_EQ(v[3].u, 0.0f);
}

TEST_F(Panel, TheCursorWidgetIsNeverHoveredOrClicked)
{
    Start(Mode800x600);
    // Even laid out as clickable and right under the pointer.
    screen().SetImageItem(0, 0, 0, 0.05f, 40, 40, 0, 0, 1, 1, 0, 1);
    PointAt(0, 0);
    EXPECT_EQ(screen().HitTest(0), 0);
    game->screen.firstHovered = 0;
    game->screen.lastHovered = 19;
    MouseLeftUp = 1;
    game->PressLeft();
    game->RunFrames(3);
    EXPECT_EQ(screen().hoveredWidget, -1);
    EXPECT_TRUE(game->screen.actions.empty());
    EXPECT_EQ(game->hover.plays, 0);
    EXPECT_EQ(game->click.plays, 0);
}

TEST_F(Panel, HoverSoundOnlyWhenEnteringFromNoWidget)
{
    Start(Mode800x600);
    // Two boxes side by side, -84..0 and 0..84, from y 0 to 30; 13 under both on the right.
    screen().SetTextItem(10, -42, 0, 0.5f, "LEFT", kAmber, kWhite, 0, 1);
    screen().SetTextItem(11, 42, 0, 0.5f, "RGHT", kAmber, kWhite, 0, 1);
    screen().SetTextItem(13, 60, 0, 0.5f, "X", kAmber, kWhite, 0, 1);
    const struct {
        int x, y;
        int hovered, sounds;
    } path[] = {
        {-100, 15, -1, 0}, {-30, 15, 10, 1}, {-10, 15, 10, 1}, // enter, stay
        {30, 15, 11, 1},                                        // straight across: no sound
        {60, 15, 13, 1},                                        // overlap: the last of the range wins
        {60, 100, -1, 1},  {30, 15, 11, 2},                     // leave, come back
        {0, 15, -1, 2},                                         // on both edges: nothing
        {-30, 15, 10, 3},
    };
    for (const auto& p : path) {
        MoveTo(p.x, p.y);
        EXPECT_EQ(screen().hoveredWidget, p.hovered) << p.x << "," << p.y;
        EXPECT_EQ(game->hover.plays, p.sounds) << p.x << "," << p.y;
    }
    EXPECT_EQ(game->click.plays, 0);

    // A hit the screen does not count (a button the honey does not pay for) is no hover.
    game->screen.counts = [](int widget) { return widget != 11; };
    MoveTo(30, 15);
    EXPECT_EQ(screen().hoveredWidget, -1);
    MoveTo(60, 15);
    EXPECT_EQ(screen().hoveredWidget, 13);
    EXPECT_EQ(game->hover.plays, 4);
}

TEST_F(Panel, OneActionPerPressAndRelease)
{
    Start(Mode800x600);
    screen().SetTextItem(12, 0, 0, 0.5f, "OK", kAmber, kWhite, 0, 1);
    MoveTo(0, 10);
    ASSERT_EQ(screen().hoveredWidget, 12);
    auto& actions = game->screen.actions;

    // No release seen yet: a press alone takes nothing.
    game->PressLeft();
    game->RunFrames(1);
    EXPECT_TRUE(actions.empty());
    game->ReleaseLeft();
    game->RunFrames(1);
    EXPECT_TRUE(actions.empty()); // a release is no press

    game->PressLeft();
    game->RunFrames(1);
    EXPECT_EQ(actions.size(), 1u);
    game->RunFrames(5); // held
    EXPECT_EQ(actions.size(), 1u);
    EXPECT_EQ(MouseLeftUp, 0);

    game->ReleaseLeft();
    game->PressLeft();
    game->RunFrames(1);
    EXPECT_EQ(actions.size(), 2u);
    EXPECT_EQ(game->click.plays, 2);

    // Pressed away from every widget: the latch stays armed for the next press on one.
    game->ReleaseLeft();
    game->RunFrames(1);
    MoveTo(200, 200);
    game->PressLeft();
    game->RunFrames(1);
    EXPECT_EQ(actions.size(), 2u);
    EXPECT_EQ(MouseLeftUp, 1);
    game->ReleaseLeft();
    MoveTo(0, 10);
    game->PressLeft();
    game->RunFrames(1);
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions.back(), 12);
    EXPECT_EQ(game->click.plays, 3);
}

TEST_F(Panel, AScreenWithoutAVertexBufferKeepsItsArray)
{
    Start(Mode800x600);
    gfx::Device* device = Device;
    Device = nullptr;
    screen().CreateVertexBuffer();
    Device = device;
    EXPECT_EQ(screen().vertexBuffer, nullptr);
    screen().SetTextItem(10, 0, 0, 0.5f, "OK", kAmber, kWhite, 0, 1);
    EXPECT_EQ(screen().UpdateCursor(), 0);
    EXPECT_EQ(screen().UploadVertices(), 0);
    EXPECT_EQ(screen().vertexBufferBytes, paneltest::kWidgets * 4 * 20);
}

} // namespace
