// A screen of the panel pattern drawn as the screens draw: background, texts, the hovered
// text again in its hover colour, the pointer last. Read back at 800 x 600 and 1024 x 768.
#include "screens/PanelGame.h"

#include "platform/image/PngWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

using fonttest::Frame;
using paneltest::PanelGame;
using paneltest::Records;

constexpr uint32_t kAmber = 0x00FFCB05;
constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr uint32_t kBackground = 0xFF203060;

bool Is(const uint8_t* p, uint32_t argb)
{
    return p[0] == ((argb >> 16) & 0xFF) && p[1] == ((argb >> 8) & 0xFF) && p[2] == (argb & 0xFF);
}

// Runs of pixels of one colour along a frame row, within columns [from, to).
int RunsOf(const Frame& f, int row, int from, int to, uint32_t argb)
{
    int runs = 0;
    bool in = false;
    for (int x = from; x < to; ++x) {
        const bool hit = Is(f.At(x, row), argb);
        runs += hit && !in ? 1 : 0;
        in = hit;
    }
    return runs;
}

Records records;

TEST(PanelDraw, HoveredTextAndPointerOverTheBackground)
{
    for (int mode : {fonttest::Mode800x600, fonttest::Mode1024x768}) {
        auto game = std::make_unique<PanelGame>(mode, records, 0.35f);
        ASSERT_TRUE(game->StartScreen());
        UiPanel& screen = game->screen;
        const float s = ScreenScaleX;
        const int w = game->Width(), h = game->Height();

        gfx::Texture* background = fonttest::MakeTexture(4, 4, [](int, int) { return kBackground; });
        gfx::Texture* font = fonttest::MakeTexture(256, 256, [](int x, int y) {
            return x % 16 >= 6 && x % 16 <= 9 && y % 16 >= 2 && y % 16 <= 13 ? 0xFFFFFFFFu : 0u;
        });
        // A cross-hair: red lines through the middle of a 64 x 64 texture.
        gfx::Texture* pointer = fonttest::MakeTexture(64, 64, [](int x, int y) {
            return x == 31 || x == 32 || y == 31 || y == 32 ? 0xFFFF0000u : 0u;
        });

        screen.SetImageItem(1, 0, 0, 0.9f, 400, 300, 0, 0, 1, 1, 0, 0);
        screen.SetTextItem(11, 3, -266, 0.5f, "PLAY", kAmber, kWhite, 0, 1);
        screen.SetTextItem(13, -146, -266, 0.5f, "OPTIONS", kAmber, kWhite, 0, 1);
        screen.UploadVertices();
        // Onto PLAY: the pointer to about (3, -240) in virtual units, from its start.
        const float startX = static_cast<float>(records.cursor.cursorX - w / 2);
        const float startY = static_cast<float>(records.cursor.cursorY - h / 2);
        game->MoveMouse(static_cast<int>(std::lround((3 * s - startX) / s)),
                        static_cast<int>(std::lround(-(-240 * s - startY) / s)));
        game->RunFrames(1);
        const int hitX = records.cursor.hitX, hitY = records.cursor.hitY;
        ASSERT_EQ(screen.hoveredWidget, 11) << w;

        // The screens' own frame, with textures made here in place of the game's files.
        screen.BeginFrame();
        screen.SetScreenStates();
        Device->SetTexture(0, background);
        screen.DrawQuad(1);
        Device->SetTexture(0, font);
        screen.DrawItemText(11, records.widgets[11].colour);
        screen.DrawItemText(13, records.widgets[13].colour);
        screen.DrawHoveredText();
        screen.SelectStream();
        Device->SetTexture(0, pointer);
        screen.DrawQuad(0);
        Frame f = fonttest::EndAndRead();
        ASSERT_EQ(f.width, w);

        const std::string png = game->Dir().PathOf("panel.png");
        EXPECT_TRUE(image::WritePng(png, f.rgba.data(), f.width, f.height));
        if (const char* keep = std::getenv("ORVANEL_CAPTURE_DIR"))
            image::WritePng(std::string(keep) + "/panel-" + std::to_string(w) + ".png", f.rgba.data(), f.width,
                            f.height);

        // Pixel centres on whole coordinates: column w/2 + x, row h/2 - y.
        const int textRow = h / 2 - static_cast<int>(-266 * s + 15 * s);
        EXPECT_EQ(RunsOf(f, textRow, w / 2 + static_cast<int>(-42 * s), w / 2 + static_cast<int>(48 * s), kWhite),
                  4);
        EXPECT_EQ(RunsOf(f, textRow, w / 2 + static_cast<int>(-146 * s - 90 * s), w / 2 + static_cast<int>(-60 * s),
                         kAmber),
                  7);
        EXPECT_TRUE(Is(f.At(w / 2 + hitX, h / 2 - hitY), 0xFFFF0000u));
        EXPECT_TRUE(Is(f.At(w / 2 + hitX + 15, h / 2 - hitY), 0xFFFF0000u));
        EXPECT_TRUE(Is(f.At(w / 2 + hitX + 10, h / 2 - hitY - 10), kBackground));
        EXPECT_TRUE(Is(f.At(20, 20), kBackground));
        EXPECT_TRUE(Is(f.At(w - 1, h - 1), kBackground));

        background->Release();
        font->Release();
        pointer->Release();
        game.reset();
    }
}

} // namespace
