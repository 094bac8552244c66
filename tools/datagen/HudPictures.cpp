// The heads-up display's pictures: the 4 x 4 icon atlas, the honey and boss bars, the
// honey-loss flash and the hint panels; and the shop's icon atlases.
#include "tools/datagen/Catalogue.h"
#include "tools/datagen/ScreenArt.h"

namespace datagen {

namespace {

// Clears the outer texels of every cell of an icon sheet: a quad showing one cell filters in
// its border texels (and, in the smaller mip levels, more of them), so each cell keeps a clear
// rim and no neighbour's colour shows along its edges.
void ClearCellRims(Canvas& c, int cell, int rim)
{
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            int cx = x % cell, cy = y % cell;
            if (cx < rim || cy < rim || cx >= cell - rim || cy >= cell - rim)
                c.At(x, y).a = 0;
        }
}

void WriteHudIcons(Context& ctx)
{
    // 64-pixel cells: (0,0) repair droid, (1,0) energy, (2,0) weapon 2, (3,0) weapon 3,
    // (0,1) weapon 4, (0,2) (1,2) (2,2) the three ways, (3,2) (3,3) (2,3) bar colours.
    Canvas c(256, 256, Rgb(0x202020, 0));
    auto centre = [](int col, int row) { return Vec2{col * 64 + 32.0f, row * 64 + 32.0f}; };
    // Each picture keeps inside its cell's clear rim; the droid and the heart also keep clear
    // of the shop's stats, which start just left of their cells' right edges.
    Vec2 p = centre(0, 0);
    DrawDroid(c, p.x - 4, p.y, 30);
    p = centre(1, 0);
    DrawHeart(c, p.x - 5, p.y, 34, Rgb(0xE83040));
    p = centre(2, 0);
    DrawGun(c, p.x - 4, p.y, 40, 1, Rgb(0x80E080));
    p = centre(3, 0);
    c.FillCircle(p.x, p.y, 22, Rgb(0x203040, 0.55f)); // the thin rocket on a disc
    DrawRocket(c, p.x, p.y - 1.5f, 34, Rgb(0xD0D0D8));
    p = centre(0, 1);
    DrawCartridges(c, p.x, p.y, 44);
    for (int i = 0; i < 3; ++i) {
        p = centre(i, 2);
        DrawArrow(c, p.x, p.y, 26, (i - 1) * 1.5707963f, Rgb(0x60F060), Rgb(0x103010));
    }
    c.FillRect(192, 128, 256, 192, Rgb(0xF87818)); // above three quarters
    c.FillRect(192, 192, 256, 256, Rgb(0xF8C020)); // the honey bar
    c.FillRect(128, 192, 192, 256, Rgb(0xE02020)); // the boss bar
    ClearCellRims(c, 64, 4); // the bars sample the swatches well inside
    WriteTexture(ctx, "DATA/HUT/HutIcon.dds", c);
}

void WriteBars(Context& ctx)
{
    // Honey bar frame (8:1) with its dark slot at u 0.045..0.955, v 0.38..0.62.
    Canvas honey(512, 64, Rgb(0x3A2410, 0));
    FillPanel(honey, 1, 8, 511, 56, 18, Rgb(0xC88A20, 0.95f), Rgb(0x3A2410), 3);
    PaintHoneycomb(honey, 14, 12, 498, 52, 5, Rgb(0xE8A828, 0.9f), Rgb(0xA86A10, 0.9f));
    honey.FillRect(0.045f * 512, 0.38f * 64, 0.955f * 512, 0.62f * 64, Rgb(0x1A0E04));
    WriteTexture(ctx, "DATA/HUT/honeyprogress.dds", honey);

    // Boss bar frame (16:1) with its slot at u 0.25..0.75.
    Canvas boss(512, 32, Rgb(0x2A0A0A, 0));
    // The caption sits left of the slot: the fill runs from the slot's start.
    FillPanel(boss, 40, 2, 472, 30, 10, Rgb(0x5A1010, 0.95f), Rgb(0xF0C020), 2);
    boss.FillRect(0.25f * 512, 9, 0.75f * 512, 23, Rgb(0x120404));
    ctx.text.Draw(boss, "BOSS", 86, 16, 11, Rgb(0xF8E0A0), Align::Centre);
    WriteTexture(ctx, "DATA/HUT/boss_progress.dds", boss);

    // Eight red flash frames of 512 x 32, top to bottom, fading.
    Canvas flash(512, 256, Rgb(0xF82010, 0));
    for (int k = 0; k < 8; ++k) {
        float a = 0.9f * (1.0f - static_cast<float>(k) / 8.0f);
        flash.FillRoundedRect(12, k * 32.0f + 8, 500, k * 32.0f + 24, 8, Rgb(0xF82010, a));
        flash.FillRoundedRect(40, k * 32.0f + 12, 472, k * 32.0f + 20, 4, Rgb(0xFFD0A0, a * 0.7f));
    }
    WriteTexture(ctx, "DATA/HUT/honeyNegative.dds", flash);
}

void WriteHintPanels(Context& ctx)
{
    struct Hint {
        const char* file;
        uint32_t colour;
        const char* title;
        std::vector<std::string> lines;
        bool star; // the hint panels have one; the small help has none
    };
    const Hint hints[] = {
        {"DATA/HUT/SmHelp.dds", 0x1A4A6A, "WELCOME, LITTLE BEE!",
         {"Move the mouse to fly.", "Left button: shoot.", "Fly through open flowers", "to take their honey."}, false},
        {"DATA/HUT/helpful_01.dds", 0x2A5A1A, "HINT",
         {"Shoot a flower to pollinate it:", "a full flower gives all", "of its honey."}, true},
        {"DATA/HUT/helpful_02.dds", 0x5A1A2A, "HINT",
         {"Red mushrooms and the flytrap", "cost you honey when you", "touch them. Shoot them!"}, true},
        {"DATA/HUT/helpful_03.dds", 0x4A3A0A, "HINT",
         {"Fly into the honey shop", "to buy better weapons,", "armour and repair droids."}, true},
    };
    for (const Hint& h : hints) {
        Canvas c(512, 512, Rgb(h.colour, 0)); // clear outside the rounded frame
        FillPanel(c, 6, 6, 506, 506, 36, Rgb(h.colour), Rgb(0xF8C020), 10);
        ctx.text.Draw(c, h.title, 256, 60, ctx.text.FitCapHeight(h.title, 28, 440), Rgb(0xF8CB05), Align::Centre, FontFace::SansBold, 3, Rgb(0x000000));
        DrawLines(ctx.text, c, h.lines, 256, 170, 22, 44, Rgb(0xFFFFFF));
        DrawBee(c, 420, 360, 40, 0.2f);
        // The star (hints on or off) sits at (-144, -170) of the panel, the "OK" at y -175.
        // A dark socket under it, so that its faint face (hints off) and its second coat
        // (hints on) tell apart plainly.
        if (h.star) {
            c.FillCircle(71.7f, 453, 16, Rgb(0x080604));
            c.Ring(71.7f, 453, 15, 16.5f, Rgb(0xF8C020, 0.6f));
            ctx.text.Draw(c, "hints on / off", 98, 473, 11, Rgb(0xE0E0E0), Align::Left);
        }
        WriteTexture(ctx, h.file, c, TextureFormat::Dxt5);
    }
}

} // namespace

void WriteHudPictures(Context& ctx)
{
    WriteHudIcons(ctx);
    WriteBars(ctx);
    WriteHintPanels(ctx);
}

void WriteShopPictures(Context& ctx)
{
    // The shop writes an item's name over the top fifth of its icon and its price and button
    // over the bottom third: each picture keeps to the band between, its level pips to a column
    // at the right.
    // The name, the cost and the button are written over the icon, reaching within three
    // texels of its sides: the frame is a thin line in the cell's outer texels (the outermost
    // left clear, so no neighbour filters in). The button's dark grey reads only on black: the
    // icon's lower band, under the cost and the button, is black.
    auto frame = [](Canvas& c, float cx, float cy, uint32_t edge) {
        c.FillRoundedRect(cx - 31, cy - 31, cx + 31, cy + 31, 7, Rgb(edge));
        c.FillRoundedRect(cx - 29.4f, cy - 29.4f, cx + 29.4f, cy + 29.4f, 5.5f, Rgb(0x2A2A30));
        c.FillRoundedRect(cx - 29.4f, cy + 12, cx + 29.4f, cy + 29.4f, 5.5f, Rgb(0x030303));
        c.FillRect(cx - 29.4f, cy + 12, cx + 29.4f, cy + 20, Rgb(0x030303));
    };
    auto pips = [](Canvas& c, float cx, float cy, int level) {
        for (int pip = 0; pip <= level; ++pip)
            c.FillCircle(cx + 23, cy - 15 + pip * 8.0f, 3, Rgb(0xF8C020));
    };
    // Shop_01: rows gauss gun, rocket system, machine gun, cartridge clip; columns levels 0..3.
    Canvas a(256, 256, Rgb(0x202020, 0));
    const uint32_t rows[4] = {0x3060D8, 0xD83020, 0x30A040, 0xC89030};
    for (int row = 0; row < 4; ++row)
        for (int level = 0; level < 4; ++level) {
            float cx = level * 64 + 32.0f, cy = row * 64 + 32.0f;
            frame(a, cx, cy, rows[row]);
            float size = 20 + 3 * level;
            if (row == 0)
                DrawGun(a, cx - 7, cy - 3, size, 1 + level / 2, Rgb(0x90B0F0));
            else if (row == 1)
                DrawRocket(a, cx - 4, cy - 3, size * 0.8f, Rgb(0xE0E0E8));
            else if (row == 2)
                DrawGun(a, cx - 7, cy - 3, size, 3, Rgb(0x80E080));
            else
                DrawCartridges(a, cx - 4, cy - 3, size);
            pips(a, cx, cy, level);
        }
    WriteTexture(ctx, "DATA/HUT/Shop_01.dds", a);

    // Shop_02: armour levels in row 0; (0,1) droid, (1,1) ammunition, (2,1) repair.
    Canvas b(256, 256, Rgb(0x202020, 0));
    for (int level = 0; level < 4; ++level) {
        float cx = level * 64 + 32.0f, cy = 32.0f;
        frame(b, cx, cy, 0xA0A0A8);
        DrawShield(b, cx - 4, cy - 3, 14 + 2 * level, Rgb(0x8090A8 + 0x101008 * static_cast<uint32_t>(level)));
        pips(b, cx, cy, level);
    }
    frame(b, 32, 96, 0x40A0F0);
    DrawDroid(b, 32, 93, 26);
    frame(b, 96, 96, 0xC89030);
    DrawCartridges(b, 96, 93, 28);
    frame(b, 160, 96, 0xE83040);
    DrawWrench(b, 160, 93, 28, Rgb(0xC8C8D0));
    WriteTexture(ctx, "DATA/HUT/Shop_02.dds", b);
}

} // namespace datagen
