// The screens' texts read on the pictures drawn under them: each page's pictures are laid on
// the virtual 800 x 600 screen as the screens place them, and every text's ink box, placed as
// the game's font places it, is measured against them in its own colour by the WCAG contrast
// ratio (4.5:1 for text).
#include "GeneratedSet.h"

#include "engine/Font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace datagentest;

namespace {

struct Layer {
    std::string picture;
    float cx, cy, hx, hy;                  // the quad in virtual units
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1; // the part of the picture on it
};

enum class Align { Centre, Left };

struct Text {
    const char* what;
    float x, y, size;
    uint32_t colour;
    Align align = Align::Centre;
    // Where the ink lies in the glyph box, as fractions of the size from its bottom (capitals
    // and digits; the underline lies under the baseline).
    float inkLow = 0.2f, inkHigh = 0.78f;
};

struct Page {
    std::string name;
    uint32_t under = 0x000000; // what shows where no picture covers the screen
    std::vector<Layer> layers;
    std::vector<Text> texts;
};

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

float Luminance(float r, float g, float b) { return 0.2126f * Linear(r) + 0.7152f * Linear(g) + 0.0722f * Linear(b); }

float Luminance(uint32_t rgb)
{
    return Luminance(((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f);
}

float Ratio(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

// The screen as the page's pictures paint it, one pixel a virtual unit, rows from the top.
class Screen {
public:
    explicit Screen(const Page& page) : rgb_(800 * 600 * 3)
    {
        for (int i = 0; i < 800 * 600; ++i)
            for (int k = 0; k < 3; ++k)
                rgb_[i * 3 + k] = ((page.under >> (16 - 8 * k)) & 255) / 255.0f;
        for (const Layer& l : page.layers) {
            const Picture& p = PictureOf(l.picture);
            for (int py = 0; py < 600; ++py)
                for (int px = 0; px < 800; ++px) {
                    float x = px - 400 + 0.5f, y = 300 - py - 0.5f;
                    float s = (x - (l.cx - l.hx)) / (2 * l.hx), t = ((l.cy + l.hy) - y) / (2 * l.hy);
                    if (s < 0 || s >= 1 || t < 0 || t >= 1)
                        continue;
                    float u = l.u0 + s * (l.u1 - l.u0), v = l.v0 + t * (l.v1 - l.v0);
                    int tx = std::clamp(static_cast<int>(u * p.width), 0, p.width - 1);
                    int ty = std::clamp(static_cast<int>(v * p.height), 0, p.height - 1);
                    const uint8_t* c = &p.rgba[(static_cast<size_t>(ty) * p.width + tx) * 4];
                    float a = c[3] / 255.0f;
                    float* d = &rgb_[(static_cast<size_t>(py) * 800 + px) * 3];
                    for (int k = 0; k < 3; ++k)
                        d[k] = c[k] / 255.0f * a + d[k] * (1 - a);
                }
        }
    }

    float LuminanceAt(int px, int py) const
    {
        const float* d = &rgb_[(static_cast<size_t>(py) * 800 + px) * 3];
        return Luminance(d[0], d[1], d[2]);
    }

private:
    static const Picture& PictureOf(const std::string& path)
    {
        static std::map<std::string, Picture> pictures;
        auto it = pictures.find(path);
        if (it == pictures.end())
            it = pictures.emplace(path, Texture(path)).first;
        return it->second;
    }

    std::vector<float> rgb_;
};

// The ink box of a text as the game's proportional font lays it out: glyph centres from the
// half advances, each glyph's ink within the width its advance allows.
struct Box {
    float x0, x1, y0, y1;
};

Box InkBox(const Text& t)
{
    size_t n = std::strlen(t.what);
    std::vector<float> pen(n, 0);
    auto half = [&](size_t i) { return GlyphWidths[static_cast<unsigned char>(t.what[i])] * t.size * 0.5f; };
    for (size_t i = 1; i < n; ++i)
        pen[i] = pen[i - 1] + half(i - 1) + half(i);
    float offset = t.x - (t.align == Align::Centre ? pen[n - 1] / 2 : 0);
    Box b{1e9f, -1e9f, t.y + t.inkLow * t.size, t.y + t.inkHigh * t.size};
    for (size_t i = 0; i < n; ++i) {
        if (t.what[i] == ' ')
            continue;
        b.x0 = std::min(b.x0, offset + pen[i] - half(i) * 0.92f);
        b.x1 = std::max(b.x1, offset + pen[i] + half(i) * 0.92f);
    }
    return b;
}

// The share of the box's pixels over which the text reads at `ratio` or better, and the ratio
// that the worst-reading tenth of them still reaches.
struct Reading {
    float share = 0, worstTenth = 0;
};

Reading Read(const Screen& screen, const Text& t, float ratio)
{
    Box b = InkBox(t);
    float text = Luminance(t.colour);
    std::vector<float> ratios;
    for (int py = std::max(0, static_cast<int>(300 - b.y1)); py < std::min(600, static_cast<int>(std::ceil(300 - b.y0))); ++py)
        for (int px = std::max(0, static_cast<int>(b.x0 + 400)); px < std::min(800, static_cast<int>(std::ceil(b.x1 + 400))); ++px)
            ratios.push_back(Ratio(text, screen.LuminanceAt(px, py)));
    if (ratios.empty())
        return {};
    Reading r;
    r.share = static_cast<float>(std::count_if(ratios.begin(), ratios.end(), [&](float q) { return q >= ratio; })) /
              static_cast<float>(ratios.size());
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 10, ratios.end());
    r.worstTenth = ratios[ratios.size() / 10];
    return r;
}

// The colours the screens write in.
constexpr uint32_t Amber = 0xFFCB05, White = 0xFFFFFF, Green = 0x8DC53F, Grey = 0x555555, Red = 0xFF0000,
                   DarkGrey = 0x777777, HudGreen = 0x55FF55, HudRed = 0xFF5555, Blue = 0x5555FF, StatGreen = 0x11FF11;

const Layer Background{"DATA/Hut/Bac_Main_04.dds", 0, 0, 400, 300, 0, 0, 1, 0.75f};
const Layer Panel{"DATA/HUT/Bac_Main_03.dds", 0, 0, 400, 300, 0, 0, 1, 0.75f};

std::vector<Text> OptionsTexts(const char* leave)
{
    std::vector<Text> t = {{"OPTIONS", 0, 220, 42, Green}, {"GRAPHIC", 0, 150, 36, Amber},
                           {"SOUND VOLUME", 0, 0, 36, Amber}, {"MUSIC VOLUME", 0, -80, 36, Amber},
                           {leave, -100, -255, 30, Amber},     {"APPLY", 100, -255, 30, Amber}};
    for (float y : {115.0f, 80.0f, 45.0f}) {
        t.push_back({"<", -140, y, 36, Amber});
        t.push_back({">", 140, y, 36, Amber});
    }
    for (float y : {-35.0f, -115.0f}) {
        t.push_back({"<", -30, y, 36, Amber});
        t.push_back({">", 30, y, 36, Amber});
    }
    return t;
}

// The grey values of the options and the score table share their places on the one panel
// with amber, white and red texts of the other pages that use it (the player list, the volume
// titles, the delete warning): no colour under them serves both, so the panel is as dark as
// it can be there and these read at what grey on near-black gives.
std::vector<Text> GreyOnThePanel(bool options)
{
    std::vector<Text> t;
    if (options) {
        for (auto [what, y] : {std::pair{"1280x960 32bit", 115.0f}, {"FULL SCREEN", 80.0f}, {"ADVANCED LIGHT", 45.0f},
                               {"100", -35.0f}, {"100", -115.0f}})
            t.push_back({what, 0, y, 30, Grey});
    } else {
        for (int i = 0; i < 10; ++i) {
            float y = 120.0f - 30.0f * static_cast<float>(i);
            t.push_back({"PLAYER NAME1", -180, y, 30, Grey, Align::Left});
            t.push_back({"24200", 150, y, 30, Grey});
        }
    }
    return t;
}

std::vector<Page> Pages()
{
    std::vector<Page> pages;
    pages.push_back({"main",
                     0,
                     {Background, {"DATA/HUT/Main.dds", 0, -247, 400, 50}, {"DATA/HUT/GameName.dds", 0, 260, 256, 128, 0, 0, 1, 0.5f}},
                     {{"PLAY", 3, -266, 30, Amber},
                      {"OPTIONS", -146, -266, 30, Amber},
                      {"SCORES", 146, -266, 30, Amber},
                      {"HELP", -311, -266, 30, Amber},
                      {"EXIT", 311, -266, 30, Amber}}});
    pages.push_back({"options", 0, {Background, Panel}, OptionsTexts("MAIN MENU")});
    pages.push_back({"in-game options", 0x808080, {Panel}, OptionsTexts("RETURN")});
    for (bool inGame : {false, true}) {
        const char* leave = inGame ? "BACK" : "MAIN MENU";
        pages.push_back({inGame ? "in-game help 1" : "help 1",
                         0,
                         {Background, {"DATA/HUT/Bac_Main_02.dds", 0, 0, 400, 300, 0, 0, 1, 0.75f}},
                         {{"NEXT", 200, -270, 30, Amber}, {leave, 0, -270, 30, Amber}}});
        pages.push_back({inGame ? "in-game help 2" : "help 2",
                         0,
                         {Background, {"DATA/Hut/GameDev.dds", 0, 0, 400, 300, 0, 0, 1, 0.75f}},
                         {{"PREVIOUS", -200, -270, 30, Amber}, {leave, 0, -270, 30, Amber}}});
    }
    pages.push_back({"scores", 0, {Background, Panel}, {{"SCORES", 0, 220, 42, Green}, {"MAIN MENU", 0, -255, 30, Amber}}});
    {
        Page select{"select player", 0, {Background, Panel},
                    {{"SELECT PLAYER", 0, 220, 30, Green},
                     {"CANCEL", -150, -255, 30, Amber},
                     {"SELECT", 0, -255, 30, Amber},
                     {"DELETE", 150, -255, 30, Amber}}};
        for (int i = 0; i < 10; ++i)
            select.texts.push_back({"PLAYER NAME1", 0, 170.0f - 30.0f * static_cast<float>(i), 30, Amber});
        pages.push_back(select);
    }
    pages.push_back({"name entry",
                     0,
                     {Background, Panel},
                     {{"PLAYER NAME1", 0, 150, 30, White},
                      {"____________", 0, 146, 30, DarkGrey, Align::Centre, 0.06f, 0.2f},
                      {"CREATE NEW PLAYER", 0, 220, 30, Green},
                      {"Please type new player name:", 0, 190, 22, Amber},
                      {"OK", 0, -255, 30, Amber}}});
    pages.push_back({"delete player",
                     0,
                     {Background, Panel},
                     {{"PLAYER", 0, 40, 30, White},
                      {"Attention!", 0, -150, 30, Red},
                      {"Are you sure you want to delete current", 0, -175, 22, Red},
                      {"player name and game progress?", 0, -200, 22, Red},
                      {"NO", 100, -255, 30, Amber},
                      {"YES", -100, -255, 30, Amber}}});
    for (const char* hive : {"DATA/HUT/hive_stage_00.dds", "DATA/HUT/hive_stage_10.dds"})
        pages.push_back({std::string("player page with ") + hive,
                         0,
                         {Background, {hive, 0, 0, 400, 300, 0, 0, 1, 0.75f}},
                         {{"Welcome", -332, 275, 22, White},
                          {"PLAYER NAME1", -280, 275, 22, White, Align::Left},
                          {"Change player", 0, 275, 22, Amber},
                          {"Restart game", 302, 275, 22, Amber},
                          {"Honey:", -344, 252, 22, Amber},
                          {"123456", -305, 252, 22, White, Align::Left},
                          {"10", 240, -183, 42, Amber},
                          {"REPLAY LEVEL", 275, -290, 28, Amber},
                          {"MAIN MENU", -308, -290, 28, Amber},
                          {"START GAME", 0, -290, 28, Amber}}});
    for (const char* message : {"DATA/Hut/Joy_hive.dds", "DATA/Hut/Joy_ExpertShot.dds", "DATA/Hut/Joy_BesPollinator.dds",
                                "DATA/Hut/Joy_BesHoneyCollector.dds", "DATA/Hut/Joy_Warning.dds"})
        pages.push_back({message, 0, {Background, {message, 0, 0, 200, 200}}, {{"OK", 0, -175, 30, Amber}}});
    pages.push_back({"restart",
                     0,
                     {Background, {"DATA/Hut/Bac_Main_05.dds", 0, 0, 400, 100}},
                     {{"Attention!", 0, 40, 30, Red},
                      {"Are you sure you want to delete", 0, 15, 22, Red},
                      {"your game progress?", 0, -10, 22, Red},
                      {"NO", 100, -55, 30, Amber},
                      {"YES", -100, -55, 30, Amber}}});
    pages.push_back({"loading", 0, {Background, {"DATA/Hut/Bac_Main_06.dds", 0, 0, 200, 50}}, {{"LOADING...", 15, -20, 30, White}}});
    pages.push_back({"victory", 0, {{"DATA/Hut/Bac_Main_Victory.dds", 0, 0, 400, 300, 0, 0, 1, 0.75f}}, {{"CONTINUE", 0, -285, 30, Amber}}});
    pages.push_back({"failure", 0, {{"DATA/Hut/Bac_Main_Fail.dds", 0, 0, 400, 300, 0, 0, 1, 0.75f}}, {{"CONTINUE", 0, -285, 30, Amber}}});

    // The heads-up display's panels, over a play frame (a mid grey stands for it).
    pages.push_back({"small help", 0x808080, {{"DATA/HUT/SmHelp.dds", 0, 0, 200, 200}}, {{"OK", 0, -175, 32, Amber}}});
    for (const char* hint : {"DATA/HUT/helpful_01.dds", "DATA/HUT/helpful_02.dds", "DATA/HUT/helpful_03.dds"})
        pages.push_back({hint, 0x808080, {{hint, 0, 0, 200, 200}}, {{"OK", 0, -175, 32, Amber}, {"*", -144, -170, 32, Amber}}});
    pages.push_back({"in-game menu",
                     0x808080,
                     {{"DATA/HUT/Main_02.dds", 0, 0, 180, 180}},
                     {{"RETURN", 0, 80, 30, Amber},
                      {"OPTIONS", 0, 30, 30, Amber},
                      {"HELP", 0, -20, 30, Amber},
                      {"EXIT GAME", 0, -70, 30, Amber},
                      {"MAIN MENU", 0, -120, 30, Amber}}});

    // The shop: its background, one icon of each item (every level's cell in turn) and the
    // four stat icons, under the buttons, the item names, costs, prices and stats.
    for (int level = 0; level < 4; ++level) {
        Page shop{"shop at level " + std::to_string(level), 0, {{"DATA/HUT/Shop_Bac_Main.dds", 0, 0, 400, 300, 0, 0, 1, 0.75f}}, {}};
        float u = 0.25f * static_cast<float>(level);
        const float columns[4] = {-295, -100, 100, 295};
        for (int row = 0; row < 4; ++row)
            shop.layers.push_back({"DATA/HUT/Shop_01.dds", columns[row], -154, 64, 64, u, row * 0.25f, u + 0.25f, row * 0.25f + 0.25f});
        shop.layers.push_back({"DATA/HUT/Shop_02.dds", 295, -7, 64, 64, u, 0, u + 0.25f, 0.25f});
        shop.layers.push_back({"DATA/HUT/Shop_02.dds", -295, -7, 64, 64, 0, 0.25f, 0.25f, 0.5f});
        shop.layers.push_back({"DATA/HUT/Shop_02.dds", -295, 146, 64, 64, 0.5f, 0.25f, 0.75f, 0.5f});
        shop.layers.push_back({"DATA/HUT/Shop_02.dds", 295, 146, 64, 64, 0.25f, 0.25f, 0.5f, 0.5f});
        shop.layers.push_back({"DATA/HUT/HutIcon.dds", 230, 268, 12, 14, 0, 0, 0.25f, 0.25f});
        shop.layers.push_back({"DATA/HUT/HutIcon.dds", 230, 248, 12, 14, 0.25f, 0, 0.5f, 0.25f});
        shop.layers.push_back({"DATA/HUT/HutIcon.dds", 310, 262, 15, 14, 0, 0.25f, 0.25f, 0.5f});
        shop.layers.push_back({"DATA/HUT/HutIcon.dds", 310, 240, 15, 14, 0.75f, 0, 1, 0.25f});
        shop.texts = {{"RESET", -150, -275, 26, DarkGrey},
                      {"LEAVE", 150, -275, 26, DarkGrey},
                      {"$", -360, 240, 26, White, Align::Left},
                      {"1234", -330, 240, 26, White, Align::Left},
                      {"SUPPLY DEPOT ", 0, 240, 26, Blue},
                      {"10", 240, 260, 14, StatGreen, Align::Left},
                      {"200", 240, 240, 14, StatGreen, Align::Left},
                      {"500", 325, 260, 14, StatGreen, Align::Left},
                      {"30", 325, 240, 14, StatGreen, Align::Left}};
        struct Item {
            const char *button, *name;
            float buttonX, buttonY, nameX, nameY, costX, costY, priceX, priceY;
            Align priceAlign;
        };
        const Item items[] = {
            {"UPGRADE", "GAUSS GUN", -295, -214, -295, -115, -350, -196, -285, -196, Align::Left},
            {"UPGRADE", "ROCKET SYSTEM", -100, -214, -100, -115, -155, -196, -70, -196, Align::Centre},
            {"UPGRADE", "MACHINE-GUN", 100, -214, 100, -115, 45, -196, 130, -196, Align::Centre},
            {"UPGRADE", "CARTRIDGE CLIP", 295, -214, 295, -115, 240, -196, 325, -196, Align::Centre},
            {"BUY", "REPAIR DROID", -295, -67, -295, 35, -350, -49, -285, -49, Align::Left},
            {"UPGRADE", "ARMOUR", 295, -67, 295, 35, 240, -49, 325, -49, Align::Centre},
            {"REPAIR", "REPAIR SHIP", -295, 86, -295, 190, -350, 104, -285, 104, Align::Left},
            {"BUY", "AMMUNITION", 295, 86, 295, 190, 240, 104, 325, 104, Align::Left},
        };
        for (const Item& i : items) {
            shop.texts.push_back({i.button, i.buttonX, i.buttonY, 18, DarkGrey});
            shop.texts.push_back({i.name, i.nameX, i.nameY, 14, White});
            shop.texts.push_back({"COST $", i.costX, i.costY, 14, White, Align::Left});
            for (uint32_t price : {HudGreen, HudRed})
                shop.texts.push_back({"150", i.priceX, i.priceY, 14, price, i.priceAlign});
        }
        pages.push_back(shop);
    }
    return pages;
}

std::string Describe(const Page& page, const Text& t, const Reading& r, float ratio)
{
    std::ostringstream s;
    s << page.name << ": \"" << t.what << "\" at (" << t.x << ", " << t.y << ") reads at " << r.worstTenth
      << ":1 over its worst tenth, " << static_cast<int>(r.share * 100) << " % of it at " << ratio << ":1";
    return s.str();
}

} // namespace

TEST(Contrast, EveryTextReadsOnThePicturesUnderIt)
{
    for (const Page& page : Pages()) {
        Screen screen(page);
        for (const Text& t : page.texts) {
            Reading r = Read(screen, t, 4.5f);
            // A sliver of a box may run over a plate's smoothed rim.
            EXPECT_GE(r.share, 0.97f) << Describe(page, t, r, 4.5f);
        }
    }
}

TEST(Contrast, GreyTextsOnTheSharedPanelReadAsWellAsGreyCan)
{
    // Grey on black reads at 2.82:1; the panel keeps within reach of that under every grey text.
    for (bool options : {true, false}) {
        Page page{options ? "options values" : "score table", 0, {Background, Panel}, GreyOnThePanel(options)};
        Screen screen(page);
        for (const Text& t : page.texts) {
            Reading r = Read(screen, t, 2.6f);
            EXPECT_GE(r.share, 0.97f) << Describe(page, t, r, 2.6f);
        }
    }
}

TEST(Contrast, TheMainPagesButtonPlatesAreEvenlySpacedUnderTheirTexts)
{
    // Across the bar's middle row: the dark plates, each holding its text's ink, with gaps
    // between them that are all the same.
    Picture bar = Texture("DATA/HUT/Main.dds");
    const int row = bar.height * 36 / 64;
    std::vector<std::pair<int, int>> plates;
    for (int x = 0; x < bar.width; ++x) {
        const uint8_t* c = &bar.rgba[(static_cast<size_t>(row) * bar.width + x) * 4];
        bool plate = c[3] > 200 && c[0] < 60;
        if (plate && (plates.empty() || plates.back().second != x - 1))
            plates.push_back({x, x});
        else if (plate)
            plates.back().second = x;
    }
    const Text texts[] = {{"HELP", -311, -266, 30, Amber}, {"OPTIONS", -146, -266, 30, Amber}, {"PLAY", 3, -266, 30, Amber},
                          {"SCORES", 146, -266, 30, Amber}, {"EXIT", 311, -266, 30, Amber}};
    ASSERT_EQ(plates.size(), std::size(texts));
    int narrowest = bar.width, widest = 0;
    for (size_t i = 0; i < plates.size(); ++i) {
        Box ink = InkBox(texts[i]);
        float scale = bar.width / 800.0f;
        EXPECT_LT(plates[i].first, (ink.x0 + 400) * scale - 3) << texts[i].what;
        EXPECT_GT(plates[i].second, (ink.x1 + 400) * scale + 3) << texts[i].what;
        if (i > 0) {
            narrowest = std::min(narrowest, plates[i].first - plates[i - 1].second);
            widest = std::max(widest, plates[i].first - plates[i - 1].second);
        }
    }
    EXPECT_GT(narrowest, 8);
    EXPECT_LE(widest - narrowest, 2);
}

TEST(Contrast, NoFrameOfTheSharedPanelRunsThroughAText)
{
    // The pages that share the panel put their texts at different heights: wherever the
    // field's frame lies, it must pass between them, not through a caption, a name or a row.
    const float faceLeft = -330, faceRight = 330, faceTop = 270, faceBottom = -230;
    for (const Page& page : Pages()) {
        if (std::none_of(page.layers.begin(), page.layers.end(), [](const Layer& l) { return l.picture == Panel.picture; }))
            continue;
        Screen screen(page);
        for (const Text& t : page.texts) {
            Box b = InkBox(t);
            if (b.x0 < faceLeft || b.x1 > faceRight || b.y1 > faceTop || b.y0 < faceBottom)
                continue; // on the honeycomb around the face
            float darkest = 1, lightest = 0;
            for (int py = static_cast<int>(300 - b.y1); py < static_cast<int>(std::ceil(300 - b.y0)); ++py)
                for (int px = static_cast<int>(b.x0 + 400); px < static_cast<int>(std::ceil(b.x1 + 400)); ++px) {
                    float l = screen.LuminanceAt(px, py);
                    darkest = std::min(darkest, l);
                    lightest = std::max(lightest, l);
                }
            // The face and the field are flat colours; the frame between them is far lighter.
            EXPECT_LT(Ratio(lightest, darkest), 1.3f)
                << page.name << ": a frame line runs through \"" << t.what << "\" at (" << t.x << ", " << t.y << ")";
        }
    }
}
