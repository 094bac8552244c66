// The heads-up display read back from the frames of play at 800 x 600 and 1024 x 768: each
// counter in its place and in the colour of its threshold, the weapon icon and the cartridge
// counter only with a weapon, the honey bar's two colours, the boss bar, and the flash's
// length in drawn frames.
#include "HudGame.h"

#include "screens/Hut.h"
#include "world/ScreenFlags.h"

#include <cstring>
#include <string>

namespace {

using hudtest::HudGame;
using hudtest::Near;

// The box in which a counter's glyphs lie (virtual units): fixed pitch, about 0.7 of the size
// a glyph, centred on the counter's y.
struct Box {
    float left, bottom, right, top;
};
Box CounterBox(int counter, int characters)
{
    const HutCounterLayout& c = HutCounterLayouts[counter];
    const float width = 0.7f * static_cast<float>(c.size * characters);
    const float left = c.align == FontAlignRight ? c.x - width : c.x;
    return {left, c.y - 0.4f * c.size, left + width, c.y + 0.4f * c.size};
}

int Ink(const fonttest::Frame& f, const Box& b, uint32_t rgb) { return HudGame::InkIn(f, b.left, b.bottom, b.right, b.top, rgb); }

void Refresh() { WorkingPlayerState.countersChanged = 1; }

class HudDisplay : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.Play(2));
        WorkingPlayerState.hintsEnabled = 0;
        // Away from the scenery of the first cells, on plain corridor ground.
        game.FlyUntil([] { return false; }, 0.5);
    }
    HudGame game{GetParam()};
};

TEST_P(HudDisplay, EveryCounterInItsPlace)
{
    PlayerState& s = WorkingPlayerState;
    s.kills = 47;
    s.levelHoney = 83.9f; // shown truncated
    s.repairDroids = 7;
    s.energy = 90;
    s.cartridges = 345;
    s.rockets = 12;
    s.selectedWeapon = 1;
    Refresh();
    game.RunFrames(1);
    fonttest::Frame f = game.Look();
    game.Keep("hud_counters_" + std::to_string(f.width) + "x" + std::to_string(f.height));
    EXPECT_STREQ(HutPanel.CounterText(CounterLevelHoney), "83");
    const struct {
        int counter, characters;
        uint32_t colour;
    } shown[] = {{CounterLevelLabel, 5, HutGreen}, {CounterLevel, 1, HutGreen},      {CounterLevelHoney, 2, HutGreen},
                 {CounterKills, 2, HutGreen},      {CounterRepairDroids, 1, HutGreen}, {CounterEnergy, 2, HutGreen},
                 {CounterCartridges, 3, HutAmber}, {CounterRockets, 2, HutGreen}};
    for (const auto& c : shown)
        EXPECT_GT(Ink(f, CounterBox(c.counter, c.characters), c.colour & 0xFFFFFF), 8)
            << "counter " << c.counter << " at " << HutCounterLayouts[c.counter].x << ", "
            << HutCounterLayouts[c.counter].y;
    // Nothing of the counters' green where none of them stands.
    EXPECT_EQ(HudGame::InkIn(f, -100, 200, 100, 260, HutGreen), 0);
}

TEST_P(HudDisplay, TheWarningColoursTurnAtTheirThresholds)
{
    PlayerState& s = WorkingPlayerState;
    s.selectedWeapon = 0; // no weapon icon beside the rockets
    const struct {
        const char* what;
        int counter;
        int32_t PlayerState::*field;
        int value, characters;
        uint32_t colour, other;
        int weapon;
    } cases[] = {
        {"energy 25", CounterEnergy, &PlayerState::energy, 25, 2, HutRed, HutGreen, 0},
        {"energy 26", CounterEnergy, &PlayerState::energy, 26, 2, HutGreen, HutRed, 0},
        {"rockets 2", CounterRockets, &PlayerState::rockets, 2, 1, HutRed, HutGreen, 0},
        {"rockets 3", CounterRockets, &PlayerState::rockets, 3, 1, HutGreen, HutRed, 0},
        {"cartridges 20", CounterCartridges, &PlayerState::cartridges, 20, 2, HutRed, HutAmber, 2},
        {"cartridges 21", CounterCartridges, &PlayerState::cartridges, 21, 2, HutAmber, HutRed, 2},
    };
    for (const auto& c : cases) {
        s.energy = 80;
        s.rockets = 9;
        s.cartridges = 99;
        s.*c.field = c.value;
        s.selectedWeapon = c.weapon;
        Refresh();
        game.RunFrames(1);
        fonttest::Frame f = game.Look();
        const Box b = CounterBox(c.counter, c.characters);
        EXPECT_GT(Ink(f, b, c.colour), 8) << c.what;
        EXPECT_EQ(Ink(f, b, c.other), 0) << c.what;
    }
}

TEST_P(HudDisplay, NoWeaponShowsNeitherItsIconNorTheCartridges)
{
    PlayerState& s = WorkingPlayerState;
    s.cartridges = 555;
    s.rockets = 0;
    const Box cartridges = CounterBox(CounterCartridges, 3);
    for (int weapon : {0, 1, 3}) {
        s.selectedWeapon = weapon;
        Refresh();
        game.RunFrames(1);
        fonttest::Frame f = game.Look();
        EXPECT_EQ(Ink(f, cartridges, HutAmber) > 8, weapon > 0) << "weapon " << weapon;
    }
}

// Virtual points along the honey bar (y -285) and the colour each must show.
TEST_P(HudDisplay, TheHoneyBarFillsFromTheLeftInTwoColours)
{
    constexpr uint32_t first = 0xF8C020, beyond = 0xF87818, slot = 0x1A0E04;
    const struct {
        float honey, capacity;
        float x;
        uint32_t colour;
    } points[] = {
        {0, 100, -170, slot},      {50, 100, -10, first},     {50, 100, 10, slot},
        {75, 100, 85, first},      {75, 100, 97, slot},        // exactly three quarters: one colour
        {80, 100, 100, beyond},    {80, 100, 115, slot},       // beyond x = 91 the second
        {100, 100, 175, beyond},   {100, 100, -170, first},
        {50, 0, -170, slot},       {50, -5, -170, slot},       // no capacity: an empty bar
    };
    for (const auto& p : points) {
        WorkingPlayerState.levelHoney = p.honey;
        WorkingPlayerState.honeyCapacity = p.capacity;
        game.RunFrames(2);
        fonttest::Frame f = game.Look();
        const uint32_t seen = HudGame::ColourAt(f, p.x, -285);
        EXPECT_TRUE(Near(seen, p.colour)) << p.honey << " of " << p.capacity << " at x " << p.x << ": " << std::hex
                                          << seen;
    }
    EXPECT_EQ(HoneyBarLength, 0.0f);
}

TEST_P(HudDisplay, TheBossBarShowsTheBossHealthWhileVisible)
{
    constexpr uint32_t fill = 0xE02020;
    BossBarVisible = 1;
    BossBarLength = 50; // from x -100 to 0
    game.RunFrames(2);
    fonttest::Frame f = game.Look();
    EXPECT_TRUE(Near(HudGame::ColourAt(f, -50, 280), fill));
    EXPECT_FALSE(Near(HudGame::ColourAt(f, 50, 280), fill));
    BossBarVisible = 0;
    game.RunFrames(2);
    f = game.Look();
    EXPECT_EQ(HudGame::InkIn(f, -100, 272, 100, 288, fill), 0);
}

INSTANTIATE_TEST_SUITE_P(VideoModes, HudDisplay, ::testing::Values(fonttest::Mode800x600, fonttest::Mode1024x768));

// Eight flash frames of just over 0.1 s each, counted in drawn frames; a second honey loss
// while it runs neither restarts nor lengthens it, and an open overlay does not stop it.
TEST(HudFlash, RunsEightFramesOfJustOverATenthOfASecond)
{
    HudGame game;
    game.SetFrameMilliseconds(30); // a flash frame lasts four frames: 0.12 s
    ASSERT_TRUE(game.Play(1));
    ASSERT_EQ(OverlayState, OverlaySmallHelp);
    for (bool again : {false, true}) {
        HutFlashActive = 1;
        int frames = 0;
        while (HutFlashActive == 1 && frames < 100) {
            game.RunFrames(1);
            ++frames;
            if (again && frames == 13) {
                EXPECT_EQ(HutPanel.flashFrame, 3);
                HutFlashActive = 1;
            }
        }
        EXPECT_EQ(frames, 32) << (again ? "set again while running" : "once");
        EXPECT_EQ(HutPanel.flashFrame, 0);
    }
}

TEST(HudFlash, TheFlashFrameShowsOverTheHoneyBar)
{
    HudGame game;
    ASSERT_TRUE(game.Play(2));
    WorkingPlayerState.levelHoney = 0;
    game.RunFrames(2);
    fonttest::Frame before = game.Look();
    HutFlashActive = 1;
    fonttest::Frame during = game.Look();
    game.Keep("hud_flash");
    const int redBefore = HudGame::InkIn(before, -180, -292, 180, -278, 0xF82010, 60);
    const int redDuring = HudGame::InkIn(during, -180, -292, 180, -278, 0xF82010, 60);
    EXPECT_GT(redDuring, redBefore + 500);
}

} // namespace
