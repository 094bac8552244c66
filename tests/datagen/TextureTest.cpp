// The textures and pictures: consistent DDS files with full mip chains in the three formats, and
// the layouts the screens sample (glyph cells, icon cells, bar slots, flash frames, pages).
#include "GeneratedSet.h"

#include "engine/Font.h"
#include "platform/image/Image.h"
#include "tools/datagen/DdsWriter.h"
#include "tools/datagen/DxtCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>

using namespace datagentest;

namespace {

// Channels run from 0 to 1, so the tests' thresholds are fractions of full intensity. Alpha stays
// a separate value and is not multiplied into the colour.
struct Rgba {
    float r, g, b, a;
};

// Coordinates are texels and are not range-checked: callers keep x below the width and y below the
// height.
Rgba At(const Picture& t, int x, int y)
{
    // Rows are tightly packed at four bytes per texel: in a texture 1024 wide, (64, 2) starts at
    // byte (2 * 1024 + 64) * 4 = 8448.
    const uint8_t* p = &t.rgba[(static_cast<size_t>(y) * t.width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Mean colour over a rectangle given in texture coordinates.
Rgba Mean(const Picture& t, float u0, float v0, float u1, float v1)
{
    Rgba sum{0, 0, 0, 0};
    int n = 0;
    // Both ends are truncated to texels and the far end is excluded, so neighbouring cells share
    // none: at width 256, u 0.25 to 0.5 covers columns 64 to 127.
    for (int y = static_cast<int>(v0 * t.height); y < static_cast<int>(v1 * t.height); ++y)
        for (int x = static_cast<int>(u0 * t.width); x < static_cast<int>(u1 * t.width); ++x, ++n) {
            Rgba c = At(t, x, y);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
        }
    // The rectangle must cover at least one texel, because n is the divisor.
    return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

// Returns the largest distance of a single channel of a single texel from the rectangle's mean,
// not the gap between extremes: an area half 0 and half 1 gives 0.5. One stray texel is enough to
// raise it, which an average would hide.
float Spread(const Picture& t, float u0, float v0, float u1, float v1)
{
    Rgba m = Mean(t, u0, v0, u1, v1);
    float worst = 0;
    for (int y = static_cast<int>(v0 * t.height); y < static_cast<int>(v1 * t.height); ++y)
        for (int x = static_cast<int>(u0 * t.width); x < static_cast<int>(u1 * t.width); ++x) {
            Rgba c = At(t, x, y);
            // Alpha counts as a channel here, so an area of one colour with uneven transparency is
            // not flat.
            worst = std::max({worst, std::abs(c.r - m.r), std::abs(c.g - m.g), std::abs(c.b - m.b), std::abs(c.a - m.a)});
        }
    return worst;
}

// The weights add up to 1, so white gives 1. Alpha is ignored: a fully transparent texel still
// counts with its stored colour.
float Luma(Rgba c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// Through the game's decoder, as the intro and the menu load them.
bool DecodePicture(const std::string& bytes, int& w, int& h, std::vector<uint8_t>& rgba)
{
    image::Image img;
    // On failure the output arguments are left untouched, so callers must check the result before
    // reading the sizes.
    if (!image::DecodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), img))
        return false;
    w = static_cast<int>(img.width);
    h = static_cast<int>(img.height);
    rgba = image::ToRgba8(img, 0);
    return true;
}

} // namespace

TEST(Textures, EveryDdsIsConsistentWithAFullMipChain)
{
    // Tallies the files per format during the loop; a format that never occurred reads as 0 in the
    // checks after it.
    std::map<gfx::Format, int> formats;
    for (const std::string& f : Files()) {
        // The length test comes first because size() - 4 would wrap around for a shorter name and
        // compare would then throw. The match is case-sensitive.
        if (f.size() < 4 || f.compare(f.size() - 4, 4, ".dds") != 0)
            continue;
        SCOPED_TRACE(f);
        Picture t = Texture(f);
        ++formats[t.format];
        // A power of two shares no bit with the number below it: 256 & 255 is 0, while 100 & 99 is
        // 96.
        EXPECT_EQ(t.width & (t.width - 1), 0);
        EXPECT_EQ(t.height & (t.height - 1), 0);
        int levels = 1;
        // Counts halvings until both sides are 1, holding the shorter side at 1 meanwhile: 64x16
        // goes 32x8, 16x4, 8x2, 4x1, 2x1, 1x1, which makes 7 levels with the first.
        for (int w = t.width, h = t.height; w > 1 || h > 1; w = std::max(1, w / 2), h = std::max(1, h / 2))
            ++levels;
        EXPECT_EQ(t.levels, levels);
        // 128 is the 4-byte DDS magic plus the 124-byte header.
        EXPECT_EQ(t.fileSize, 128 + t.levelBytes); // header and levels, nothing after them
    }
    EXPECT_GT(formats[gfx::Format::Dxt1], 0);
    EXPECT_GT(formats[gfx::Format::Dxt5], 0);
    // Uncompressed files must outnumber both compressed kinds together.
    EXPECT_GT(formats[gfx::Format::A8R8G8B8], formats[gfx::Format::Dxt1] + formats[gfx::Format::Dxt5]);
}

TEST(Textures, SizesTheScreensRelyOn)
{
    struct Size {
        const char* path;
        int w, h;
    };
    const Size sizes[] = {
        {"DATA/sistem/FontTop.dds", 1024, 1024}, {"DATA/sistem/Cursor.dds", 64, 64},   {"DATA/HUT/weapon_01.dds", 512, 256},
        {"DATA/HUT/HutIcon.dds", 256, 256},      {"DATA/HUT/honeyNegative.dds", 512, 256},
    };
    for (const Size& s : sizes) {
        Picture t = Texture(s.path);
        EXPECT_EQ(t.width, s.w) << s.path;
        EXPECT_EQ(t.height, s.h) << s.path;
    }
    // Only the ratio of width to height is fixed for these, so their resolution may change: with
    // ratio 8, both 512x64 and 1024x128 pass.
    const std::pair<const char*, int> aspects[] = {{"DATA/HUT/Main.dds", 8},           {"DATA/HUT/honeyprogress.dds", 8},
                                                   {"DATA/HUT/boss_progress.dds", 16}, {"DATA/Hut/Bac_Main_05.dds", 4},
                                                   {"DATA/Hut/Bac_Main_06.dds", 4}};
    for (auto [path, ratio] : aspects) {
        Picture t = Texture(path);
        EXPECT_EQ(t.width, ratio * t.height) << path;
    }
    for (const char* page : {"DATA/HUT/Bac_Main_02.dds", "DATA/HUT/Bac_Main_03.dds", "DATA/HUT/Bac_Main_04.dds",
                             "DATA/HUT/GameDev.dds", "DATA/HUT/Shop_Bac_Main.dds", "DATA/HUT/GameName.dds",
                             "DATA/HUT/Main_02.dds", "DATA/HUT/SmHelp.dds", "DATA/HUT/Joy_hive.dds", "DATA/HUT/hive_stage_05.dds"}) {
        Picture t = Texture(page);
        EXPECT_EQ(t.width, t.height) << page;
    }
}

TEST(Textures, ErrorWhiteAndShadowTexturesAreWhatTheySay)
{
    Picture error = Texture("DATA/sistem/Erorr_Texture.dds");
    int magenta = 0, black = 0;
    for (int y = 0; y < error.height; ++y)
        for (int x = 0; x < error.width; ++x) {
            Rgba c = At(error, x, y);
            // Each comparison adds 0 or 1. Magenta needs high red and black needs low red, so no
            // texel is counted twice, and a sum equal to the area means that no third colour
            // occurs.
            magenta += c.r > 0.95f && c.g < 0.05f && c.b > 0.95f;
            black += c.r < 0.05f && c.g < 0.05f && c.b < 0.05f;
        }
    EXPECT_EQ(magenta + black, error.width * error.height);
    // With a third as the floor for each colour, a picture almost entirely of one colour fails
    // although its texels are all valid.
    EXPECT_GT(magenta, error.width * error.height / 3);
    EXPECT_GT(black, error.width * error.height / 3);
    Picture white = Texture("DATA/Sistem/White.dds");
    EXPECT_LT(Spread(white, 0, 0, 1, 1), 0.01f);
    // Flatness alone would accept any single colour, so the brightness is checked as well.
    EXPECT_GT(Luma(Mean(white, 0, 0, 1, 1)), 0.99f);
    Picture plane = Texture("DATA/LevelData/ShPlane.dds");
    EXPECT_LT(Spread(plane, 0, 0, 1, 1), 0.01f);
    // 0x30 / 255 is about 0.188; the tolerance of 0.02 allows about five 8-bit steps either way.
    EXPECT_NEAR(Mean(plane, 0, 0, 1, 1).g, 0x30 / 255.0f, 0.02f);
}

TEST(Textures, FontGlyphsSitCentredInTheirCellsWithTheGamesWidths)
{
    Picture font = Texture("DATA/sistem/FontTop.dds");
    ASSERT_EQ(font.format, gfx::Format::A8R8G8B8);
    for (int code = 32; code < 256; ++code) {
        // The sheet is 16 cells of 64 texels across, indexed by character code: code 65 is column
        // 1, row 4, so its cell starts at (64, 256).
        int cx = (code % 16) * 64, cy = (code / 16) * 64;
        // The box starts inside out, so the first inked texel sets all four sides, and right stays
        // -1 when the cell has no ink.
        int left = 64, right = -1, top = 64, bottom = -1;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                Rgba c = At(font, cx + x, cy + y);
                // Transparent texels must be white too: filtering blends neighbours, and a dark
                // colour behind zero alpha would show as a fringe around the glyph.
                EXPECT_GT(c.r + c.g + c.b, 2.9f) << "font colour must be white, code " << code;
                if (c.a > 0.5f) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        // The space and the no-break space must be empty; they skip the box checks, which need
        // ink.
        if (code == 32 || code == 160) {
            EXPECT_EQ(right, -1) << "blank " << code;
            continue;
        }
        ASSERT_GE(right, 0) << "code " << code << " draws nothing";
        float ink = static_cast<float>(right - left + 1);
        // The 1 accounts for the width of the last texel: ink from column 20 to 43 has its centre
        // at (20 + 43 + 1) / 2 = 32, the middle of the cell.
        EXPECT_NEAR((left + right + 1) / 2.0f, 32.0f, 2.0f) << "code " << code;
        // Widths are fractions of a cell: 0.5 allows 32 texels of ink, plus one for rounding.
        EXPECT_LE(ink, GlyphWidths[static_cast<size_t>(code)] * 64 + 1) << "code " << code;
        // The lower bound catches glyphs drawn too small for their advance, at 0.5 under 19.2
        // texels. Naturally thin characters are exempt.
        if (std::isalnum(code) && !std::strchr("iljtfrIJ1", code)) {
            EXPECT_GE(ink, GlyphWidths[static_cast<size_t>(code)] * 64 * 0.6f) << "code " << static_cast<char>(code);
        }
        // Q and J are left out because their tails may pull the box off centre.
        if (std::isupper(code) && code != 'Q' && code != 'J') {
            EXPECT_NEAR((top + bottom + 1) / 2.0f, 32.0f, 3.0f) << "capital " << static_cast<char>(code);
        }
    }
}

TEST(Textures, IconCellsBarsAndFlashFrames)
{
    // The sheet is a 4 by 4 grid, so a cell is 0.25 wide, or 64 texels at 256. The swatch checks
    // stay about five texels inside the cell, away from its borders.
    Picture icons = Texture("DATA/HUT/HutIcon.dds");
    // Solid swatches where the bars sample one point or a small square.
    for (auto [col, row] : {std::pair{3, 2}, std::pair{3, 3}, std::pair{2, 3}})
        EXPECT_LT(Spread(icons, col * 0.25f + 0.02f, row * 0.25f + 0.02f, col * 0.25f + 0.23f, row * 0.25f + 0.23f), 0.02f)
            << "swatch " << col << "," << row;
    // Compares the swatches in column 3, row 2 and column 2, row 3: both are flat, so only a
    // difference in brightness keeps them apart here.
    EXPECT_GT(std::abs(Luma(Mean(icons, 0.8f, 0.55f, 0.9f, 0.7f)) - Luma(Mean(icons, 0.55f, 0.8f, 0.7f, 0.95f))), 0.05f);
    for (auto [col, row] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 0}, std::pair{3, 0}, std::pair{0, 1},
                            std::pair{0, 2}, std::pair{1, 2}, std::pair{2, 2}})
        EXPECT_GT(Mean(icons, col * 0.25f, row * 0.25f, col * 0.25f + 0.25f, row * 0.25f + 0.25f).a, 0.15f)
            << "icon " << col << "," << row;

    Picture honey = Texture("DATA/HUT/honeyprogress.dds");
    // The middle band is the dark slot; the next check wants a brighter frame above it, so an
    // entirely dark picture fails.
    EXPECT_LT(Luma(Mean(honey, 0.05f, 0.4f, 0.95f, 0.6f)), 0.12f);
    EXPECT_GT(Luma(Mean(honey, 0.05f, 0.15f, 0.95f, 0.3f)), 0.3f);
    Picture boss = Texture("DATA/HUT/boss_progress.dds");
    EXPECT_LT(Luma(Mean(boss, 0.26f, 0.35f, 0.74f, 0.65f)), 0.12f);

    Picture flash = Texture("DATA/HUT/honeyNegative.dds");
    // Starts above the highest possible alpha, so the first frame passes and each later one must
    // be fainter than the one before.
    float last = 2;
    for (int k = 0; k < 8; ++k) {
        // Frames are eight strips stacked from top to bottom; the outer tenth on each side is left
        // out.
        Rgba c = Mean(flash, 0.1f, k / 8.0f, 0.9f, (k + 1) / 8.0f);
        EXPECT_GT(c.r, c.g) << "frame " << k;
        EXPECT_LT(c.a, last) << "frame " << k;
        last = c.a;
    }
    // The loop only proves that the alpha falls; this sets how strong the first frame has to be.
    EXPECT_GT(Mean(flash, 0.1f, 0, 0.9f, 0.125f).a, 0.2f);

    Picture progress = Texture("DATA/Hut/progress_01.dds");
    // Only the top left quarter is checked for being flat and strongly red against blue.
    EXPECT_LT(Spread(progress, 0, 0, 0.5f, 0.5f), 0.02f);
    Rgba h = Mean(progress, 0, 0, 0.5f, 0.5f);
    EXPECT_GT(h.r, h.b + 0.4f);

    // Sparkles, the burst dot and the "ZZZ" cells carry light; the rest of the sheet is black.
    Picture sparkle = Texture("DATA/SFx/Sparkle.dds");
    for (int cell = 0; cell < 32; ++cell) {
        // Eight columns by four rows: cell 17 is column 1, row 2, so u is 0.125 and v is 0.5.
        float u = (cell % 8) / 8.0f, v = (cell / 8) / 4.0f;
        float light = Luma(Mean(sparkle, u, v, u + 0.125f, v + 0.25f));
        bool used = cell < 8 || cell == 9 || (cell >= 16 && cell <= 18);
        if (used) {
            EXPECT_GT(light, 0.03f) << "cell " << cell;
        } else {
            EXPECT_LT(light, 0.01f) << "cell " << cell;
        }
    }
    for (const char* book : {"DATA/SFx/EnemyHit.dds", "DATA/SFx/PlayerHit.dds"}) {
        Picture t = Texture(book);
        // The sheet has room for 32 cells, but only the first 31 are checked as frames.
        for (int f = 0; f < 31; ++f) {
            float u = (f % 8) / 8.0f, v = (f / 8) / 4.0f;
            EXPECT_GT(Luma(Mean(t, u, v, u + 0.125f, v + 0.25f)), 0.005f) << book << " frame " << f;
            // The first texel of each frame must be almost black, so that the burst does not reach
            // this corner and spill into its neighbours.
            EXPECT_LT(Luma(At(t, (f % 8) * t.width / 8, (f / 8) * t.height / 4)), 0.02f) << book << " frame " << f;
        }
    }
    Picture blobs = Texture("DATA/SFx/ShadowSprite.dds");
    for (int cell = 0; cell < 16; ++cell) {
        int x = (cell % 4) * blobs.width / 4, y = (cell / 4) * blobs.height / 4;
        // Probes one texel at the centre of each cell and one at its corner: a blob must be bright
        // inside and fade out before the corner.
        EXPECT_GT(Luma(At(blobs, x + blobs.width / 8, y + blobs.height / 8)), 0.3f) << "blob " << cell;
        EXPECT_LT(Luma(At(blobs, x, y)), 0.02f) << "blob " << cell;
    }
}

TEST(Textures, PagesAreToldApartAndPanelsLeaveRoomForTheGamesTexts)
{
    // Each page has a dominant colour of its own over its picture (the top three quarters).
    std::vector<std::pair<std::string, Rgba>> pages;
    for (const char* p : {"DATA/HUT/Bac_Main_02.dds", "DATA/HUT/Bac_Main_03.dds", "DATA/HUT/Bac_Main_04.dds",
                          "DATA/HUT/Bac_Main_05.dds", "DATA/HUT/Bac_Main_06.dds", "DATA/HUT/Bac_Main_Victory.dds",
                          "DATA/HUT/Bac_Main_Fail.dds", "DATA/HUT/GameDev.dds", "DATA/HUT/Shop_Bac_Main.dds"})
        pages.push_back({p, Mean(Texture(p), 0, 0, 1, 0.75f)});
    // Compares each pair once; nine pages make 36 pairs.
    for (size_t i = 0; i < pages.size(); ++i)
        for (size_t j = i + 1; j < pages.size(); ++j) {
            const Rgba &a = pages[i].second, &b = pages[j].second;
            // The three colour differences are summed and alpha is left out, so pages that differ
            // only in transparency count as alike.
            EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.08f)
                << pages[i].first << " and " << pages[j].first;
        }
    // The options panel covers the whole screen.
    EXPECT_GT(Mean(Texture("DATA/HUT/Bac_Main_03.dds"), 0, 0, 1, 0.75f).a, 0.999f);
    // Message panels keep their bottom 14 % free for "OK".
    for (const char* p : {"DATA/Hut/Joy_hive.dds", "DATA/Hut/Joy_Warning.dds", "DATA/Hut/Joy_ExpertShot.dds",
                          "DATA/Hut/Joy_BesPollinator.dds", "DATA/Hut/Joy_BesHoneyCollector.dds"})
        EXPECT_LT(Spread(Texture(p), 0.1f, 0.87f, 0.9f, 0.95f), 0.12f) << p;
    // The title art lies in v 0.17..0.5 only.
    Picture title = Texture("DATA/HUT/GameName.dds");
    EXPECT_LT(Mean(title, 0, 0, 1, 0.15f).a, 0.001f);
    EXPECT_LT(Mean(title, 0, 0.52f, 1, 1).a, 0.001f);
    // Without this floor a fully transparent picture would pass the two checks above.
    EXPECT_GT(Mean(title, 0, 0.25f, 1, 0.45f).a, 0.1f);
    // The hive of each stage sits in x -380..-20, y -260..100 of the screen, and grows.
    float previous = 0;
    for (int stage = 0; stage <= 10; ++stage) {
        char name[64];
        std::snprintf(name, sizeof name, "DATA/HUT/hive_stage_%02d.dds", stage);
        Picture hive = Texture(name);
        // The rectangle follows from u = (x + 400) / 800 and v = (300 - y) / 800: x -380 gives
        // 0.025, y 100 gives 0.25 and y -260 gives 0.7. The screen's lower edge, y -300, falls at
        // v 0.75.
        float inside = Mean(hive, 0.025f, 0.25f, 0.475f, 0.7f).a;
        // Strictly greater, starting from 0: stage 0 must already show something, and two equal
        // stages fail.
        EXPECT_GT(inside, previous) << name;
        previous = inside;
        // Right of the centre and in the strip below the hive the picture must be practically
        // transparent, so that it covers nothing else there.
        EXPECT_LT(Mean(hive, 0.5f, 0, 1, 0.75f).a, 0.002f) << name;
        EXPECT_LT(Mean(hive, 0, 0.72f, 1, 0.75f).a, 0.002f) << name;
    }
}

TEST(Textures, SplashPicturesAndLogos)
{
    // These hold no value until a decode succeeds; ASSERT_TRUE leaves the test before they could
    // be read.
    int w1, h1, w2, h2;
    std::vector<uint8_t> a, b;
    ASSERT_TRUE(DecodePicture(Read("kvdata/splash1.jpg"), w1, h1, a));
    ASSERT_TRUE(DecodePicture(Read("kvdata/splash2.jpg"), w2, h2, b));
    // Tests for 4:3 without a rounding division: 1024 * 3 equals 768 * 4.
    EXPECT_EQ(w1 * 3, h1 * 4);
    EXPECT_EQ(w2 * 3, h2 * 4);
    // Must stop the test on a mismatch, since the loop below indexes b by the size of a.
    ASSERT_EQ(a.size(), b.size());
    double diff = 0;
    for (size_t i = 0; i < a.size(); ++i)
        diff += std::abs(a[i] - b[i]);
    // The mean runs over all four channels. Where the alpha bytes agree, the colour bytes must
    // therefore differ by more than 53 on average.
    EXPECT_GT(diff / a.size(), 40.0); // clearly different pictures

    int lw, lh, hw, hh;
    std::vector<uint8_t> normal, hovered;
    ASSERT_TRUE(DecodePicture(Read("kvdata/logo_na.png"), lw, lh, normal));
    ASSERT_TRUE(DecodePicture(Read("kvdata/logo_a.png"), hw, hh, hovered));
    // The cast prevents integer division, which would turn 240 / 100 into 2.
    EXPECT_NEAR(static_cast<double>(lw) / lh, 2.4, 0.1);
    EXPECT_EQ(lw, hw);
    EXPECT_EQ(lh, hh);
    EXPECT_NE(normal, hovered);
}

TEST(DxtCodec, RoundTripsThroughTheGamesDecoderWithinTheFormatsPrecision)
{
    // A smooth gradient with an alpha ramp and a hard edge: the encoder keeps close to it.
    const int w = 16, h = 16;
    datagen::Canvas picture(w, h);
    // The blue edge at x = 8 falls between two 4x4 blocks, so no block has to hold both sides.
    // Alpha climbs from 0 in the first row to 1 in the last.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.At(x, y) = {x / 16.0f, y / 20.0f, x < 8 ? 0.12f : 0.86f, y / 15.0f};
    // The reference is already rounded to 8 bits, so the errors measured below come from the block
    // compression and not from that rounding.
    const std::vector<uint8_t> rgba = picture.ToRgba8();
    for (datagen::TextureFormat format : {datagen::TextureFormat::Dxt1, datagen::TextureFormat::Dxt5}) {
        bool alpha = format == datagen::TextureFormat::Dxt5;
        std::string file = datagen::EncodeDds(picture, format);
        image::Image decoded;
        std::string error;
        ASSERT_TRUE(image::DecodeImage(reinterpret_cast<const uint8_t*>(file.data()), file.size(), decoded, &error)) << error;
        EXPECT_EQ(decoded.format, alpha ? gfx::Format::Dxt5 : gfx::Format::Dxt1);
        std::vector<uint8_t> back = image::ToRgba8(decoded, 0);
        ASSERT_EQ(back.size(), rgba.size());
        double err = 0, alphaErr = 0;
        for (int i = 0; i < w * h; ++i) {
            for (int k = 0; k < 3; ++k)
                err += std::abs(back[i * 4 + k] - rgba[i * 4 + k]);
            // Colour is judged by its mean error but alpha by its worst texel. The alpha figure is
            // checked for Dxt5 only.
            alphaErr = std::max(alphaErr, static_cast<double>(std::abs(back[i * 4 + 3] - rgba[i * 4 + 3])));
        }
        EXPECT_LT(err / (w * h * 3), 10.0);
        if (alpha) {
            // Alpha rises by 17 per row (255 / 15), so 20 permits little more than one row's step.
            EXPECT_LE(alphaErr, 20.0);
        }
        // Deterministic, and every colour block in four-colour mode (or flat), so that no
        // decoder reads a DXT1 block as transparent.
        std::vector<uint8_t> blocks = datagen::EncodeDxt(rgba, w, h, alpha);
        EXPECT_EQ(datagen::EncodeDxt(rgba, w, h, alpha), blocks);
        // A Dxt5 block is 16 bytes with its alpha in the first 8, so colours start at 8; a Dxt1
        // block is 8 bytes of colour only. The two endpoints are little-endian 16-bit values:
        // bytes 00 F8 read as 0xF800. In Dxt1 a first endpoint not above the second selects the
        // three-colour mode, whose fourth index is transparent; equal endpoints are accepted here
        // for flat blocks.
        for (size_t at = alpha ? 8 : 0; at < blocks.size(); at += alpha ? 16 : 8)
            EXPECT_GE(blocks[at] | blocks[at + 1] << 8, blocks[at + 2] | blocks[at + 3] << 8);
    }
}
