#pragma once
// The heads-up display drawn over every play frame: the honey bar with its honey-loss flash,
// the repair-droid and weapon icons, the counters, the boss bar, and the panels of the
// overlays that need a pointer (the small help, the way choice, the hint pictures). One
// static object, HutPanel, lives for the whole run; the overlay machine starts and ends it at
// each level and calls its frame operations.
#include "engine/Font.h"
#include "engine/TextureSlot.h"
#include "screens/UiPanel.h"
#include "world/ScreenFlags.h"

#include <cstdint>

constexpr int HutWidgetCount = 34;
constexpr int HutWidgetFontCount = 4;
constexpr int HutTextLength = 40;

enum HutWidgetId : int {
    HutCursor = 0,
    HutPicture = 1, // the small help or the hint picture
    HutOk = 2,
    HutStarButton = 3, // hints on / off
    HutStar = 4,       // the star itself, always drawn in the hint panels
    HutSelectWay = 5,
    HutHoneyFrame = 6,
    HutWayLeft = 7,
    HutWayStraight = 8,
    HutWayRight = 9,
    HutFlashFirst = 10, // flash frame k is widget 10 + k
    HutDroidIcon = 20,
    HutWeaponIconBase = 21, // weapon w (1..4) is widget 21 + w
    HutBossFrame = 29,
    HutHoneyFill = 30, // the bar up to three quarters
    HutHoneyTop = 31,  // the bar above three quarters
    HutBossFill = 32,
};

enum HutTextureId : int {
    HutTexCursor = 0,
    HutTexFont,
    HutTexSmHelp, // also takes the hint pictures
    HutTexHoneyProgress,
    HutTexIcons,
    HutTexBossProgress,
    HutTexHoneyNegative,
    HutTextureCount,
};

// One text each, in fixed-pitch glyphs.
enum HutCounterId : int {
    CounterLevelLabel = 0,
    CounterLevel,
    CounterLevelHoney,
    CounterRepairDroids,
    CounterEnergy,
    CounterCartridges,
    CounterRockets,
    CounterKills,
    HutCounterCount,
};

constexpr uint32_t HutGreen = 0x0055FF55;
constexpr uint32_t HutRed = 0x00FF5555;
constexpr uint32_t HutAmber = 0x00FFCB05;
constexpr uint32_t HutWhite = 0x00FFFFFF;

// The bar's full half length, and where its second colour begins (three quarters of it).
constexpr float HoneyBarHalfLength = 182.0f;
constexpr float HoneyBarFirstPart = 136.5f;

// Where a counter is written, and how.
struct HutCounterLayout {
    float x, y;
    int size;
    int align;
};
extern const HutCounterLayout HutCounterLayouts[HutCounterCount];

// The colour rules of the counters that warn when low.
uint32_t EnergyColour(int energy);
uint32_t CartridgeColour(int cartridges);
uint32_t RocketColour(int rockets);
// 182 x honey / capacity; an empty bar for a capacity of 0 or less.
float HoneyBarLengthFor(float honey, float capacity);

extern UiWidget HutWidgets[HutWidgetCount];
extern UiVertex HutVertices[4 * HutWidgetCount];
extern Font HutWidgetFonts[HutWidgetFontCount];
extern Font HutCounterFonts[HutCounterCount];
extern TextureSlot HutTextures[HutTextureCount];
extern const char* const HutTexturePaths[HutTextureCount];
extern UiCursor HutCursorState;
extern float HoneyBarLength; // written by Hut::Update

class Hut : public UiPanel {
public:
    Hut();

    int flashFrame = 0;     // 0..7
    float flashTimer = 0.0f; // seconds on the current flash frame

    int Initialize();
    int Destroy();
    int Layout();
    int UpdateCounters();
    int Update();
    int Draw();
    int HandleInput();
    int LoadHintTexture();
    // Reads the mouse, recentres the system cursor, then the hit point and the pointer's quad.
    int UpdateCursor();

    // The text of a counter as last written, for whoever checks what the display shows.
    const char* CounterText(int counter) const { return counterTexts_[counter]; }

private:
    void WriteCounter(int counter, const char* text, uint32_t colour);
    void RunFlash();
    void DrawHoneyBar();
    void DrawBossBar();
    void DrawCounters();
    void DrawOverlayPanel();

    char counterTexts_[HutCounterCount][16] = {};
};

extern Hut HutPanel;
