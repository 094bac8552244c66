/*
 * Lays out and draws the display over the play frame from WorkingPlayerState and the overlay
 * state. Initialize must run first, as it prepares the fonts, textures and vertex buffer that
 * Layout and the drawing use. Update turns honey into a bar length and rewrites the counters when
 * countersChanged is set; Draw then lays out the bars and sets that flag again, so the new bar
 * quads are uploaded by the next Update. The pointer is handled only while OverlayState is
 * something other than OverlayPlay.
 */
#include "screens/Hut.h"

#include "app/LogFile.h"
#include "app/Timer.h"
#include "screens/Overlay.h"
#include "world/PlayerState.h"
#include "world/SaturatingMath.h"
#include "world/ScreenFlags.h"

#include <algorithm>
#include <cstdio>

UiWidget HutWidgets[HutWidgetCount];
UiVertex HutVertices[4 * HutWidgetCount];
Font HutWidgetFonts[HutWidgetFontCount];
Font HutCounterFonts[HutCounterCount];
TextureSlot HutTextures[HutTextureCount];
UiCursor HutCursorState;
float HoneyBarLength = 0.0f;

const char* const HutTexturePaths[HutTextureCount] = {
    "DATA/sistem/Cursor.dds",    "DATA/sistem/FontTop.dds",     "DATA/HUT/SmHelp.dds",
    "DATA/HUT/honeyprogress.dds", "DATA/HUT/HutIcon.dds",        "DATA/HUT/boss_progress.dds",
    "DATA/HUT/honeyNegative.dds",
};

const HutCounterLayout HutCounterLayouts[HutCounterCount] = {
    {315, 278, 18, FontAlignLeft},   // "LEVEL"
    {380, 278, 18, FontAlignLeft},   // the level
    {-375, 258, 18, FontAlignLeft},  // the level's honey
    {-355, -266, 30, FontAlignLeft}, // repair droids
    {-360, -296, 30, FontAlignLeft}, // energy
    {335, -278, 30, FontAlignRight}, // cartridges
    {325, -266, 30, FontAlignLeft},  // rockets
    {-375, 278, 30, FontAlignLeft},  // kills
};

// Defined after the tables whose addresses its constructor takes, so within this file they are
// constructed first and destroyed last.
Hut HutPanel;

namespace {

constexpr int kWidgetFontSizes[HutWidgetFontCount] = {22, 32, 30, 36};
constexpr int kTextFont = 1; // every text widget is in the size-32 font
constexpr float kWidthFactor = 0.175f;
constexpr float kFlashFrameSeconds = 0.1f;
constexpr int kFlashFrames = 8;

// The 4 x 4 icon atlas: cell (column, row).
struct AtlasCell {
    float u0, v0, u1, v1;
};
// Each cell is a quarter of the atlas wide and high: Cell(3, 0) gives u 0.75 to 1 and v 0 to 0.25.
constexpr AtlasCell Cell(int column, int row)
{
    return {column * 0.25f, row * 0.25f, (column + 1) * 0.25f, (row + 1) * 0.25f};
}

} // namespace

// In these three rules the limit itself counts as low: energy 25 is red, 26 is green.
uint32_t EnergyColour(int energy) { return energy <= 25 ? HutRed : HutGreen; }
uint32_t CartridgeColour(int cartridges) { return cartridges <= 20 ? HutRed : HutAmber; }
uint32_t RocketColour(int rockets) { return rockets <= 2 ? HutRed : HutGreen; }

// Half the capacity gives 91. Nothing is clamped, so the result stays within 0 to 182 only while
// honey lies between 0 and capacity.
float HoneyBarLengthFor(float honey, float capacity)
{
    return capacity > 0.0f ? HoneyBarHalfLength * honey / capacity : 0.0f;
}

Hut::Hut()
    : UiPanel(UiPanelTables{HutWidgets, HutWidgetCount, HutVertices, static_cast<int>(sizeof(UiVertex)),
                            HutTextLength, kWidthFactor, HutWidgetFonts, HutWidgetFontCount, &HutCursorState})
{
}

// ---- life ----

int Hut::Initialize()
{
    ResetTable();
    CreateVertexBuffer();
    InitFonts(kWidgetFontSizes);
    // The counters' fonts are not in the tables handed to UiPanel, so this class initialises,
    // rescales and releases them itself. They must be ready before Layout, which writes the
    // counter texts.
    for (int c = 0; c < HutCounterCount; ++c)
        HutCounterFonts[c].Init(HutCounterLayouts[c].size);
    for (int t = 0; t < HutTextureCount; ++t)
        HutTextures[t].Load(HutTexturePaths[t]);
    Layout();
    UploadVertices();
    // The flag and this object outlive a level's display, so a flash cut short by the last Destroy
    // would otherwise carry on in the new one.
    HutFlashActive = 0;
    flashFrame = 0;
    flashTimer = 0.0f;
    LogFile::Write("Hut", " Initialize Hut");
    return 1;
}

int Hut::Destroy()
{
    for (TextureSlot& t : HutTextures)
        t.Release();
    ReleaseFonts();
    for (Font& f : HutCounterFonts)
        f.Release();
    ReleaseVertexBuffer();
    LogFile::Write("Hut", " Destroy Hut");
    return 1;
}

int Hut::Layout()
{
    BeginLayout(false);
    for (Font& f : HutCounterFonts)
        f.Rescale();

    SetImageItem(HutCursor, 0, 0, 0.05f, 40, 40, 0, 0, 1, 1, 0, 0);
    SetImageItem(HutPicture, 0, 0, 0.9f, 200, 200, 0, 0, 1, 1, 0, 0);
    SetTextItem(HutOk, 0, -175, 0.5f, "OK", HutAmber, HutWhite, kTextFont, 1);
    SetTextItem(HutStarButton, -144, -170, 0.5f, "*", HutAmber, HutWhite, kTextFont, 1);
    SetTextItem(HutStar, -144, -170, 0.5f, "*", HutAmber, HutAmber, kTextFont, 0);
    SetTextItem(HutSelectWay, 0, 40, 0.5f, "SELECT WAY", HutGreen, HutGreen, kTextFont, 0);
    SetImageItem(HutHoneyFrame, 0, -285, 0.9f, 200, 25, 0, 0, 1, 1, 0, 0);

    const float wayX[3] = {-100, 0, 100}, wayY[3] = {-30, -20, -30};
    for (int w = 0; w < 3; ++w) {
        const AtlasCell a = Cell(w, 2);
        SetImageItem(HutWayLeft + w, wayX[w], wayY[w], 0.9f, 40, 40, a.u0, a.v0, a.u1, a.v1, 0, 1);
    }
    // The flash picture is cut into eight strips along v; frame 2 takes 0.25 to 0.375.
    for (int k = 0; k < kFlashFrames; ++k)
        SetImageItem(HutFlashFirst + k, 0, -285, 0.5f, 200, 12.5f, 0, k / 8.0f, 1, (k + 1) / 8.0f, 0, 0);

    const AtlasCell droid = Cell(0, 0);
    SetImageItem(HutDroidIcon, -363, -263, 0.9f, 25, 25, droid.u0, droid.v0, droid.u1, droid.v1, 0, 0);
    // Weapon 1 shows the droid's cell, as the atlas has no cell of its own for it.
    const AtlasCell weapons[4] = {Cell(0, 0), Cell(2, 0), Cell(3, 0), Cell(0, 1)};
    // Weapon w + 1 lands on widget 22 + w, which lets Draw index the icon by selectedWeapon. That
    // value must not exceed 4; at 0 no icon is drawn.
    for (int w = 0; w < 4; ++w) {
        const AtlasCell& a = weapons[w];
        SetImageItem(HutWeaponIconBase + 1 + w, 363, -263, 0.9f, 25, 25, a.u0, a.v0, a.u1, a.v1, 0, 0);
    }
    SetImageItem(HutBossFrame, 0, 280, 0.9f, 200, 12.5f, 0, 0, 1, 1, 0, 0);

    WriteCounter(CounterLevelLabel, "LEVEL", HutGreen);
    char number[16];
    // UpdateCounters leaves the level out, so a new level number shows only after the next Layout.
    std::snprintf(number, sizeof number, "%d", WorkingPlayerState.level);
    WriteCounter(CounterLevel, number, HutGreen);
    return UpdateCounters();
}

void Hut::WriteCounter(int counter, const char* text, uint32_t colour)
{
    // Text beyond 15 characters is cut. This copy is also what CounterText returns.
    std::snprintf(counterTexts_[counter], sizeof counterTexts_[counter], "%s", text);
    const HutCounterLayout& at = HutCounterLayouts[counter];
    HutCounterFonts[counter].AddFixedText(at.x, at.y, colour, counterTexts_[counter], at.align);
}

int Hut::UpdateCounters()
{
    const PlayerState& s = WorkingPlayerState;
    char text[16];
    std::snprintf(text, sizeof text, "%d", TruncateToInt(s.levelHoney));
    WriteCounter(CounterLevelHoney, text, HutGreen);
    std::snprintf(text, sizeof text, "%d", s.kills);
    WriteCounter(CounterKills, text, HutGreen);
    std::snprintf(text, sizeof text, "%d", s.repairDroids);
    WriteCounter(CounterRepairDroids, text, HutGreen);
    std::snprintf(text, sizeof text, "%d", s.energy);
    WriteCounter(CounterEnergy, text, EnergyColour(s.energy));
    std::snprintf(text, sizeof text, "%d", s.cartridges);
    WriteCounter(CounterCartridges, text, CartridgeColour(s.cartridges));
    std::snprintf(text, sizeof text, "%d", s.rockets);
    WriteCounter(CounterRockets, text, RocketColour(s.rockets));
    return 1;
}

int Hut::LoadHintTexture()
{
    // The small help and the hints share this slot, and the path follows OverlayState, so the
    // overlay must be set before this is called.
    HutTextures[HutTexSmHelp].Release();
    HutTextures[HutTexSmHelp].Load(HintPicturePath(OverlayState));
    return 1;
}

// ---- the frame's logic ----

int Hut::Update()
{
    if (OverlayState != OverlayPlay) {
        HandleInput();
        UploadVertices();
    }
    HoneyBarLength = HoneyBarLengthFor(WorkingPlayerState.levelHoney, WorkingPlayerState.honeyCapacity);
    // DrawHoneyBar sets the flag at each draw, so this branch also runs when no counter has
    // changed, and it is what uploads the bar quads during play.
    if (WorkingPlayerState.countersChanged == 1) {
        WorkingPlayerState.countersChanged = 0;
        UpdateCounters();
        UploadVertices();
    }
    return 1;
}

int Hut::UpdateCursor()
{
    ReadMouse(HutCursorState);
    return PlaceCursorQuad();
}

int Hut::HandleInput()
{
    UpdateCursor();
    // The range starts at 1 to leave out the pointer's own quad, widget 0. The pointer is placed
    // first, so the test uses its current position.
    UpdateHover(1, HutWidgetCount - 1);
    const int clicked = TakeClick();
    if (clicked != -1)
        OverlayClickAction(clicked);
    return 1;
}

// ---- drawing ----

void Hut::RunFlash()
{
    if (HutFlashActive != 1)
        return;
    // Moves on by at most one frame per draw, then times the next from zero. With draws 0.03
    // seconds apart, the fourth reaches 0.12 and steps on.
    flashTimer += FrameSeconds;
    if (flashTimer > kFlashFrameSeconds) {
        flashTimer = 0.0f;
        if (++flashFrame >= kFlashFrames) {
            // Draw tests the flag after this, so the frame number 8 is not used to pick a widget.
            HutFlashActive = 0;
            flashFrame = 0;
        }
    }
}

void Hut::DrawHoneyBar()
{
    const PlayerState& s = WorkingPlayerState;
    const float l = HoneyBarLength;
    TextureSlot& icons = HutTextures[HutTexIcons];
    if (s.honeyCapacity > 0.0f && s.levelHoney / s.honeyCapacity > 0.75f) {
        // The centre moves with the half length, which holds the left end at -182. At 90 of 100, l
        // is 163.8 and this quad reaches 145.6; the first part, capped at 136.5 and drawn after
        // it, ends at 91, so the second colour shows from 91 to 145.6.
        SetImageItem(HutHoneyTop, l - HoneyBarHalfLength, -285, 0.85f, l, 6, 0.8f, 0.7f, 0.8f, 0.7f, 0, 0);
        DrawImage(HutHoneyTop, icons);
    }
    const float first = std::min(l, HoneyBarFirstPart);
    SetImageItem(HutHoneyFill, first - HoneyBarHalfLength, -285, 0.8f, first, 6, 0.85f, 0.85f, 0.9f, 0.9f, 0, 0);
    DrawImage(HutHoneyFill, icons);
    // The quads laid out here reach the buffer with the next update.
    WorkingPlayerState.countersChanged = 1;
}

void Hut::DrawBossBar()
{
    const float b = BossBarLength;
    DrawImage(HutBossFrame, HutTextures[HutTexBossProgress]);
    // The left end is held at -100 in the same way: a length of 60 spans -100 to 20.
    SetImageItem(HutBossFill, b - 100, 280, 0.8f, b, 5, 0.55f, 0.8f, 0.7f, 0.95f, 0, 0);
    DrawImage(HutBossFill, HutTextures[HutTexIcons]);
    WorkingPlayerState.countersChanged = 1;
}

void Hut::DrawCounters()
{
    HutTextures[HutTexFont].Set();
    for (int c : {CounterLevelLabel, CounterLevel, CounterLevelHoney, CounterKills, CounterRepairDroids, CounterEnergy,
                  CounterRockets})
        HutCounterFonts[c].FlushBatch();
    if (WorkingPlayerState.selectedWeapon > 0)
        HutCounterFonts[CounterCartridges].FlushBatch();
}

// The panel of the overlay that is open, if it has one, with the pointer over it.
void Hut::DrawOverlayPanel()
{
    TextureSlot& font = HutTextures[HutTexFont];
    TextureSlot& cursor = HutTextures[HutTexCursor];
    // Draws the text a second time, in its hover colour, over the normal one.
    const auto hoverAgain = [&](int n) {
        if (hoveredWidget == n)
            DrawItemText(n, Widget(n).hoverColour);
    };
    if (OverlayState == OverlaySmallHelp) {
        DrawImage(HutPicture, HutTextures[HutTexSmHelp]);
        DrawText(HutOk, font);
        hoverAgain(HutOk);
        DrawImage(HutCursor, cursor);
    } else if (OverlayState == OverlayWayChoice) {
        DrawText(HutSelectWay, font);
        for (int w = HutWayLeft; w <= HutWayRight; ++w)
            DrawImage(w, HutTextures[HutTexIcons]);
        DrawImage(HutCursor, cursor);
    } else if (OverlayState >= OverlayFirstHint && OverlayState <= OverlayLastHint) {
        ApplyScreenStates();
        DrawImage(HutPicture, HutTextures[HutTexSmHelp]);
        DrawText(HutOk, font);
        hoverAgain(HutOk);
        DrawText(HutStar, font);
        // The button has the same place and sign as the star, and is drawn over it only while
        // hints are enabled.
        if (WorkingPlayerState.hintsEnabled == 1) {
            DrawText(HutStarButton, font);
            hoverAgain(HutStarButton);
        }
        DrawImage(HutCursor, cursor);
    }
}

int Hut::Draw()
{
    RunFlash();
    SetScreenStates();
    DrawImage(HutHoneyFrame, HutTextures[HutTexHoneyProgress]);
    DrawImage(HutDroidIcon, HutTextures[HutTexIcons]);
    if (WorkingPlayerState.selectedWeapon > 0)
        DrawImage(HutWeaponIconBase + WorkingPlayerState.selectedWeapon, HutTextures[HutTexIcons]);
    DrawHoneyBar();
    if (HutFlashActive == 1)
        DrawImage(HutFlashFirst + flashFrame, HutTextures[HutTexHoneyNegative]);
    if (BossBarVisible == 1)
        DrawBossBar();
    DrawCounters();
    // The counters' own batches were drawn in between, so the panel's stream is selected again for
    // the overlay's quads.
    SelectStream();
    DrawOverlayPanel();
    return 1;
}
