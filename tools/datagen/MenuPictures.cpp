// The menu's pictures: full-screen pages (a 4:3 picture in the top three quarters of a square
// texture, each page its own dominant colour and a caption of its own), the hive of every
// stage, the title, the button strips, the message panels and the icon sheets.
#include "engine/Font.h"
#include "tools/datagen/Catalogue.h"
#include "tools/datagen/ScreenArt.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace datagen {

namespace {

constexpr int PageSize = 512;
constexpr float PageScale = 512.0f / 800.0f; // texture pixels per virtual screen unit

// Virtual screen point (origin at the centre, y up) to page texture pixels.
float PX(float x) { return (x + 400) * PageScale; }
float PY(float y) { return (300 - y) * PageScale; }

Canvas Page(Colour top, Colour bottom)
{
    Canvas c(PageSize, PageSize, bottom);
    VerticalGradient(c, 0, 384, top, bottom);
    return c;
}

// Where the ink of a text lies across the virtual screen when the game's font centres it on x
// at a size: glyph centres by the half advances, ink within the advance.
struct InkSpan {
    float left, right;
};
InkSpan CentredInk(const char* text, float x, float size)
{
    size_t n = std::strlen(text);
    auto half = [&](size_t i) { return GlyphWidths[static_cast<unsigned char>(text[i])] * size * 0.5f; };
    float span = 0;
    for (size_t i = 1; i < n; ++i)
        span += half(i - 1) + half(i);
    return {x - span / 2 - half(0), x + span / 2 + half(n - 1)};
}

// A dark plate for a text of the game's that lies over a light picture, in virtual units.
void TextPlate(Canvas& c, float x0, float y0, float x1, float y1, Colour fill = Rgb(0x2A1808, 0.96f))
{
    FillPanel(c, PX(x0), PY(y1), PX(x1), PY(y0), 7, fill, Rgb(0xC88A20), 1.5f);
}

void Caption(Context& ctx, Canvas& c, const std::string& text, float x, float y, float cap, Colour colour)
{
    ctx.text.Draw(c, text, PX(x), PY(y), cap * PageScale, colour, Align::Centre, FontFace::SansBold, 2.5f, Rgb(0x000000, 0.85f));
}

void WriteBackgrounds(Context& ctx)
{
    // The background of most pages: a meadow under a light sky, with dark ground under the
    // texts the pages write on it: the player page's header (greeting, honey, the player's
    // buttons), its row of buttons at the foot and the hive stage's number.
    Canvas main = Page(Rgb(0x6EB8E8), Rgb(0xCFEAF6));
    main.FillCircle(PX(300), PY(210), 40, Rgb(0xFFF4B0, 0.9f));
    DrawHills(main, PY(-120), Rgb(0x4C9A30), Rgb(0x7ABF50), 3);
    for (int i = 0; i < 14; ++i)
        DrawFlower(main, PX(-380 + 58 * i), PY(-200 - 30 * (i % 3)), 9, i % 2 ? Rgb(0xF070B0) : Rgb(0xF8F8F0), Rgb(0xF8D020));
    DrawBee(main, PX(-300), PY(120), 22, -0.2f);
    // The header steps down on the left under the honey line; a honey rim along its edge.
    for (auto [inset, colour] : {std::pair{0.0f, Rgb(0xC88A20)}, std::pair{1.5f, Rgb(0x2A1808)}}) {
        main.FillRoundedRect(-20, -20, PageSize + 20, PY(272) - inset, 8, colour);
        main.FillRoundedRect(-20, -20, PX(-190) - inset, PY(246) - inset, 8, colour);
    }
    main.FillRect(0, PY(-256), PageSize, 384, Rgb(0x2A1808));
    main.FillRect(0, PY(-256), PageSize, PY(-256) + 1.5f, Rgb(0xC88A20));
    TextPlate(main, 206, -182, 274, -142, Rgb(0x6A3A0A)); // a warm badge, the logo's place on the main page
    ctx.text.Draw(main, "orvanel", PX(390), PY(-100), 9, Rgb(0xFFFFFF, 0.8f), Align::Right, FontFace::SansBold, 1.5f,
                  Rgb(0x1A3A10, 0.7f));
    WriteTexture(ctx, "DATA/Hut/Bac_Main_04.dds", main);

    // Help picture 1: how to play, on deep blue.
    Canvas help1 = Page(Rgb(0x1A2E6A), Rgb(0x0A1430));
    Caption(ctx, help1, "HOW TO PLAY", 0, 240, 36, Rgb(0xF8CB05));
    DrawLines(ctx.text, help1,
              {"Move the mouse to steer the bee.", "Left button: the stinger gun.", "Right button: the weapon you have won.",
               "Fly through open flowers to take their honey;", "shoot a flower first to fill it up.",
               "Keep away from bad mushrooms and enemy shots.", "Fly into the honey shop to buy upgrades."},
              PX(0), 100, 11, 29, Rgb(0xFFFFFF));
    DrawBee(help1, PX(-240), 318, 30, -0.2f);
    DrawFlower(help1, PX(-80), 318, 18, Rgb(0xE82820), Rgb(0x1A1A14));
    DrawMushroom(help1, PX(80), 322, 30, Rgb(0xD81810));
    DrawHoneyPot(help1, PX(240), 320, 32);
    WriteTexture(ctx, "DATA/HUT/Bac_Main_02.dds", help1);

    // Help picture 2: about the game, on purple; the hive hangs under the text, above the
    // page's buttons.
    Canvas help2 = Page(Rgb(0x4A1A6A), Rgb(0x1A0A2A));
    Caption(ctx, help2, "ABOUT", 0, 240, 36, Rgb(0xF8CB05));
    DrawLines(ctx.text, help2,
              {"ORVANEL", "a bee over a corridor of meadows,", "ten levels and five bosses.", "",
               "Every picture, model and sound", "of this data set was generated."},
              PX(0), PY(190), 14, 25, Rgb(0xF0E0FF));
    DrawHive(help2, PX(0), PY(-65), 0.75f, 4);
    WriteTexture(ctx, "DATA/Hut/GameDev.dds", help2);

    // The panel of the options, scores and select-player pages: covers the whole screen. Its
    // pages write grey, dark grey, red, amber, green and white on the same places of it (the
    // option values, the score table, the name entry's underline, the delete warning), so the
    // field under those is all but black: the darkest ground is the one every one of them
    // reads best on. The field's top edge lies in the one gap every page leaves, between the
    // pages' titles and their first rows (the options' GRAPHIC, the name entry, the player list).
    Canvas panel(PageSize, PageSize, Rgb(0x3A2410));
    PaintHoneycomb(panel, 0, 0, PageSize, 384, 14, Rgb(0x5A3818), Rgb(0x2A1808));
    FillPanel(panel, PX(-330), PY(270), PX(330), PY(-230), 16, Rgb(0x20140A), Rgb(0xC88A20), 4);
    FillPanel(panel, PX(-258), PY(214), PX(258), PY(-208), 12, Rgb(0x060403), Rgb(0x5A3818), 1.5f);
    ctx.text.Draw(panel, "orvanel", PX(-390), PY(-285), 9, Rgb(0xE8B040), Align::Left);
    WriteTexture(ctx, "DATA/HUT/Bac_Main_03.dds", panel);

    // The band of the restart confirmation and the loading panel are drawn whole on 4:1
    // quads (800 x 200 and 400 x 100 units): pictures of that shape. The warning is written in
    // pure red, which reads only on a ground close to black.
    Canvas band(512, 128, Rgb(0x240404));
    band.Paint(0, 0, 512, 128, [](float x, float y) {
        bool edge = y < 21 || y > 107;
        bool stripe = static_cast<int>((x + y) / 14) % 3 != 0;
        return edge ? (stripe ? Rgb(0xF8C020) : Rgb(0x1A1A1A)) : Rgb(0x240404);
    });
    ctx.text.Draw(band, "restart", 506, 106, 6, Rgb(0xF8C020), Align::Right);
    WriteTexture(ctx, "DATA/Hut/Bac_Main_05.dds", band);

    Canvas loading(512, 128, Rgb(0x2A1A08, 0)); // clear outside the rounded panel
    FillPanel(loading, 3, 3, 509, 125, 24, Rgb(0xE89A20), Rgb(0x5A3410), 6);
    ctx.text.Draw(loading, "please wait", 256, 26, 11, Rgb(0x5A3410), Align::Centre);
    // The game writes "LOADING..." in white across the middle.
    FillPanel(loading, 136, 50, 412, 92, 12, Rgb(0x3A2208), Rgb(0x5A3410), 2);
    for (int i = 0; i < 5; ++i)
        DrawBee(loading, 40 + 108 * i, 104, 12, 0.1f * (i - 2));
    WriteTexture(ctx, "DATA/Hut/Bac_Main_06.dds", loading);

    // Victory: gold.
    Canvas victory = Page(Rgb(0xF8D040), Rgb(0xC87810));
    victory.Paint(0, 0, PageSize, 384, [](float x, float y) {
        float a = std::atan2(y - 150, x - 256);
        return static_cast<int>((a + Pi) / (Pi / 12)) % 2 ? Rgb(0xFFF0A0, 0.35f) : Rgb(0xFFF0A0, 0);
    });
    Caption(ctx, victory, "VICTORY!", 0, 225, 48, Rgb(0xFFFFFF));
    DrawHive(victory, PX(0), PY(110), 0.9f, 10);
    TextPlate(victory, -110, -298, 110, -250); // under the game's CONTINUE
    WriteTexture(ctx, "DATA/Hut/Bac_Main_Victory.dds", victory);

    // Failure: grey with a wilted flower.
    Canvas fail = Page(Rgb(0x5A5A62), Rgb(0x2A2226));
    Caption(ctx, fail, "GAME OVER", 0, 225, 48, Rgb(0xE84040));
    fail.Line(PX(0), PY(-200), PX(10), PY(40), 8, Rgb(0x5A6A3A));
    fail.Line(PX(10), PY(40), PX(60), PY(70), 8, Rgb(0x5A6A3A));
    DrawFlower(fail, PX(75), PY(55), 30, Rgb(0x8A6A7A), Rgb(0x4A3A2A));
    WriteTexture(ctx, "DATA/Hut/Bac_Main_Fail.dds", fail);

    // The shop: warm wood with shelves behind the items.
    Canvas shop = Page(Rgb(0x7A4A20), Rgb(0x3A200A));
    for (float y : {140.0f, 0.0f, -150.0f})
        shop.FillRect(PX(-400), PY(y + 10), PX(400), PY(y - 10), Rgb(0x2A1808, 0.8f));
    for (float x : {-295.0f, -100.0f, 100.0f, 295.0f})
        FillPanel(shop, PX(x - 85), PY(-100), PX(x + 85), PY(-235), 10, Rgb(0x20140A, 0.7f), Rgb(0xC88A20), 2);
    for (float x : {-295.0f, 295.0f})
        for (float y : {60.0f, 210.0f})
            FillPanel(shop, PX(x - 85), PY(y), PX(x + 85), PY(y - 150), 10, Rgb(0x20140A, 0.7f), Rgb(0xC88A20), 2);
    ctx.text.Draw(shop, "shop", PX(0), PY(-250), 9, Rgb(0xF8CB05), Align::Centre);
    // The game writes RESET and LEAVE in dark grey, which reads only on black, and the
    // header in blue, which reads only on white: a black plate under each button and a
    // white sign under the header.
    for (float x : {-150.0f, 150.0f})
        FillPanel(shop, PX(x - 58), PY(-243), PX(x + 58), PY(-285), 8, Rgb(0x030202), Rgb(0xC88A20), 1.5f);
    FillPanel(shop, PX(-122), PY(275), PX(122), PY(231), 8, Rgb(0xF8F6EE), Rgb(0xC88A20), 2);
    WriteTexture(ctx, "DATA/HUT/Shop_Bac_Main.dds", shop);
}

void WriteHiveStages(Context& ctx)
{
    // Alpha pictures drawn over the page background; the hive hangs in x -380..-20, y -260..100.
    for (int stage = 0; stage <= 10; ++stage) {
        Canvas c(PageSize, PageSize, Rgb(0xE8A020, 0));
        DrawHive(c, PX(-200), PY(95), 0.8f + 0.02f * stage, stage);
        char name[64];
        std::snprintf(name, sizeof name, "DATA/HUT/hive_stage_%02d.dds", stage);
        WriteTexture(ctx, name, c, TextureFormat::Dxt5);
    }
}

void WriteTitleAndStrips(Context& ctx)
{
    // The title: shown from v 0.17 to 0.5.
    Canvas title(512, 512, Rgb(0xF8B818, 0));
    ctx.text.Draw(title, "ORVANEL", 256, 178, 60, Rgb(0xF8C020), Align::Centre, FontFace::SansBold, 6, Rgb(0x3A1A04));
    ctx.text.Draw(title, "ORVANEL", 256, 174, 60, Rgb(0xFFE890, 0.35f), Align::Centre);
    DrawBee(title, 440, 118, 34, -0.3f);
    ctx.text.Draw(title, "a honey of a game", 256, 240, 16, Rgb(0xFFFFFF), Align::Centre, FontFace::SansBold, 2, Rgb(0x3A1A04));
    WriteTexture(ctx, "DATA/HUT/GameName.dds", title, TextureFormat::Dxt5);

    // The bar under the main page's five buttons (8:1, across the whole screen); a plate
    // under each of the game's texts. The texts' places are not evenly spread, so each plate
    // is cut to its text's ink and the plates share out the room between two texts so that
    // every gap between plates is the same, the narrowest keeping a margin on both sides.
    Canvas strip(512, 64, Rgb(0x3A2410, 0));
    FillPanel(strip, 2, 6, 510, 62, 20, Rgb(0x4A2C10, 0.92f), Rgb(0xC88A20), 3);
    struct Button {
        const char* text;
        float x;
    };
    const Button buttons[] = {{"HELP", -311}, {"OPTIONS", -146}, {"PLAY", 3}, {"SCORES", 146}, {"EXIT", 311}};
    const float buttonSize = 30, margin = 10;
    std::vector<InkSpan> ink;
    for (const Button& b : buttons)
        ink.push_back(CentredInk(b.text, b.x, buttonSize));
    float narrowest = 1e9f;
    for (size_t i = 1; i < ink.size(); ++i)
        narrowest = std::min(narrowest, ink[i].left - ink[i - 1].right);
    const float gap = narrowest - 2 * margin;
    std::vector<InkSpan> plates(ink.size());
    for (size_t i = 1; i < ink.size(); ++i) {
        float share = (ink[i].left - ink[i - 1].right - gap) / 2;
        plates[i - 1].right = ink[i - 1].right + share;
        plates[i].left = ink[i].left - share;
    }
    // The outer ends mirror the inner margins.
    plates.front().left = ink.front().left - (plates.front().right - ink.front().right);
    plates.back().right = ink.back().right + (ink.back().left - plates.back().left);
    auto u = [](float x) { return (x + 400) * 512 / 800; };
    for (const InkSpan& p : plates)
        strip.FillRoundedRect(u(p.left), 20, u(p.right), 52, 10, Rgb(0x2A1808, 0.9f));
    WriteTexture(ctx, "DATA/HUT/Main.dds", strip);

    // The in-game menu's panel with bands behind its five texts.
    Canvas pause(512, 512, Rgb(0x2A1808, 0));
    FillPanel(pause, 4, 4, 508, 508, 40, Rgb(0x3A2410, 0.95f), Rgb(0xE8A020), 8);
    ctx.text.Draw(pause, "PAUSE", 256, 52, 34, Rgb(0xF8CB05), Align::Centre, FontFace::SansBold, 3, Rgb(0x000000));
    for (float v : {0.236f, 0.375f, 0.51f, 0.65f, 0.79f})
        pause.FillRoundedRect(90, v * 512 - 26, 422, v * 512 + 26, 14, Rgb(0x1A0E04, 0.85f));
    WriteTexture(ctx, "DATA/HUT/Main_02.dds", pause, TextureFormat::Dxt5);
}

void WriteMessagePanels(Context& ctx)
{
    struct Message {
        const char* file;
        uint32_t colour;
        std::vector<std::string> lines;
        int icon;
    };
    const Message messages[] = {
        {"DATA/Hut/Joy_hive.dds", 0x205A14, {"YOUR HIVE", "HAS GROWN!"}, 0},
        {"DATA/Hut/Joy_ExpertShot.dds", 0x6A1A1A, {"EXPERT SHOT", "You stopped nearly", "every enemy."}, 1},
        {"DATA/Hut/Joy_BesPollinator.dds", 0x6A1A5A, {"BEST POLLINATOR", "You filled nearly", "every flower."}, 2},
        {"DATA/Hut/Joy_BesHoneyCollector.dds", 0x6A4A0A, {"BEST HONEY", "COLLECTOR", "You took nearly", "all the honey."}, 3},
        {"DATA/Hut/Joy_Warning.dds", 0x7A2A0A, {"WARNING", "Too little honey", "this time: collect", "more next level!"}, 4},
    };
    for (const Message& m : messages) {
        // Clear outside the rounded frame, so that the box shows its rounded corners.
        Canvas c(512, 512, Rgb(m.colour, 0));
        FillPanel(c, 6, 6, 506, 506, 36, Rgb(m.colour), Rgb(0xF8C020), 10);
        switch (m.icon) {
        case 0:
            DrawHive(c, 256, 70, 0.55f, 6);
            break;
        case 1:
            DrawTarget(c, 256, 130, 70);
            break;
        case 2:
            DrawFlower(c, 256, 130, 70, Rgb(0xF070B0), Rgb(0xF8D020));
            break;
        case 3:
            DrawHoneyPot(c, 256, 130, 90);
            break;
        default:
            DrawStar(c, 256, 130, 80, Rgb(0xF8C020));
            ctx.text.Draw(c, "!", 256, 138, 70, Rgb(0x7A2A0A), Align::Centre);
            break;
        }
        // The bottom 14 % stays free for the game's "OK".
        DrawLines(ctx.text, c, m.lines, 256, 262, 26, 40, Rgb(0xFFFFFF));
        WriteTexture(ctx, m.file, c, TextureFormat::Dxt5);
    }
}

void WriteIconSheets(Context& ctx)
{
    // Weapon icons 0..4 in cells (0,0) (1,0) (2,0) (3,0) (0,1) of a 4 x 2 sheet.
    Canvas weapons(512, 256, Rgb(0x202020, 0));
    const uint32_t ring[5] = {0xF8C020, 0xD83020, 0x30A040, 0x3060D8, 0xA040C0};
    for (int i = 0; i < 5; ++i) {
        float cx = static_cast<float>(i % 4) * 128 + 64, cy = static_cast<float>(i / 4) * 128 + 64;
        weapons.FillCircle(cx, cy, 56, Rgb(0x1A1A1A));
        weapons.FillCircle(cx, cy, 50, Rgb(ring[i]));
        weapons.FillCircle(cx, cy, 42, Rgb(0x2A2A30));
        switch (i) {
        case 0:
            DrawBee(weapons, cx, cy, 34);
            break;
        case 1:
            DrawGun(weapons, cx - 10, cy, 56, 2, Rgb(0xC8C8D0));
            break;
        case 2:
            DrawGun(weapons, cx - 10, cy, 56, 1, Rgb(0x80E080));
            break;
        case 3:
            DrawGun(weapons, cx - 10, cy, 56, 3, Rgb(0x90B0F0));
            break;
        default:
            DrawRocket(weapons, cx, cy, 44, Rgb(0xE0E0E8));
            break;
        }
    }
    WriteTexture(ctx, "DATA/HUT/weapon_01.dds", weapons);

    // Medals: (0,0) expert shot, (1,0) best pollinator, (0,1) best honey collector.
    Canvas medals(256, 256, Rgb(0x202020, 0));
    for (int i = 0; i < 3; ++i) {
        float cx = static_cast<float>(i % 2) * 128 + 64, cy = static_cast<float>(i / 2) * 128 + 60;
        medals.FillPolygon({{cx - 30, cy - 60}, {cx - 8, cy - 60}, {cx + 10, cy - 20}, {cx - 12, cy - 20}}, Rgb(0x2060D0));
        medals.FillPolygon({{cx + 30, cy - 60}, {cx + 8, cy - 60}, {cx - 10, cy - 20}, {cx + 12, cy - 20}}, Rgb(0xD02030));
        medals.FillCircle(cx, cy + 10, 46, Rgb(0x8A5A08));
        medals.FillCircle(cx, cy + 10, 40, Rgb(0xF8C830));
        if (i == 0)
            DrawTarget(medals, cx, cy + 10, 26);
        else if (i == 1)
            DrawFlower(medals, cx, cy + 10, 24, Rgb(0xF070B0), Rgb(0xF8F0A0));
        else
            DrawHoneyPot(medals, cx, cy + 14, 38);
    }
    WriteTexture(ctx, "DATA/Hut/medals_01.dds", medals);

    // The bars of the player page take the top-left quarter: one solid honey colour.
    Canvas progress(64, 64, Rgb(0x5A3410));
    progress.FillRect(0, 0, 32, 32, Rgb(0xF8B818));
    WriteTexture(ctx, "DATA/Hut/progress_01.dds", progress);
}

} // namespace

void WriteMenuPictures(Context& ctx)
{
    WriteBackgrounds(ctx);
    WriteHiveStages(ctx);
    WriteTitleAndStrips(ctx);
    WriteMessagePanels(ctx);
    WriteIconSheets(ctx);
}

} // namespace datagen
