#pragma once
// The main menu, the screen between levels: one object on the widget panel that shows one
// page at a time, the page named by MenuPage. The main page, the menu's life, its frame and
// the loading frame are in Menu.cpp; every other page has a file of its own (PlayerPage,
// SelectPlayerPage, HighScorePages, OptionsPages), each defining its part of Menu.
#include "engine/TextureSlot.h"
#include "screens/UiPanel.h"
#include "world/ScreenFlags.h"

using MenuItem = UiWidget;

constexpr int MenuItemCount = 180;
constexpr int MenuFontCount = 6;

// The items shared by the pages and those of the main page; each page's own are in its file.
enum MenuItemId : int {
    ItemCursor = 0,
    ItemBackground = 1,
    ItemMainBar = 2,
    ItemPanel = 3,
    ItemBand = 4,
    ItemLoadingPanel = 5,
    ItemTitle = 10,
    ItemPlay = 11,
    ItemOptions = 13,
    ItemScores = 14,
    ItemHelp = 15,
    ItemExit = 16,
    ItemLogo = 17,
    ItemLogoHovered = 18,
    ItemMainHoverLast = 19, // the end of the main page's hover range; an item never laid out is never hit
    ItemLoadingText = 170,
};

// The 24 texture slots, in the order they are loaded.
enum MenuTextureId : int {
    TexError = 0,
    TexCursor,
    TexFont,
    TexGameName,
    TexMainBar,
    TexHive,
    TexHelp1,
    TexWeapons,
    TexPanel,
    TexHelp2,
    TexMedals,
    TexProgress,
    TexBackground,
    TexRestartBand,
    TexLoading,
    TexJoyHive,
    TexJoyExpertShot,
    TexJoyBestPollinator,
    TexJoyBestHoneyCollector,
    TexJoyWarning,
    TexVictory,
    TexFail,
    TexLogo,
    TexLogoHovered,
    MenuTextureCount,
};

// The menu's colours: ARGB words whose alpha byte is 0 (the font takes its alpha from the glyphs).
constexpr uint32_t MenuWhite = 0x00FFFFFF;
constexpr uint32_t MenuAmber = 0x00FFCB05;
constexpr uint32_t MenuGreen = 0x008DC53F;
constexpr uint32_t MenuGrey = 0x00555555;
constexpr uint32_t MenuRed = 0x00FF0000;
constexpr uint32_t MenuDarkGrey = 0x00777777;

// The menu's global records; they outlive the menu object.
extern MenuItem MenuItems[MenuItemCount];
extern UiVertex MenuVertices[4 * MenuItemCount];
extern Font MenuFonts[MenuFontCount];
extern TextureSlot MenuTextures[MenuTextureCount];
extern const char* const MenuTexturePaths[MenuTextureCount]; // nullptr for the hive picture
extern UiCursor MenuCursor;

class Menu : public UiPanel {
public:
    Menu();

    int startLevel = 0;     // 1: a level start was chosen in this frame
    int hiveStage = 0;      // the current profile's hive stage 0..10
    int scoresFromMain = 0; // 1 while the score table was opened from the main page

    // Called by the application state machine.
    int InitialazeMenu();
    int Frame();
    int BuildPages(); // also after a device reset
    int DestroyMenu();

    int LoadTextures();
    // A texture slot, loaded here when its picture is one that waits for its first use.
    TextureSlot& Picture(int slot);
    int HandleInput();
    int Render();
    int DrawPage(); // what the page draws over its backdrop
    // The current page's full-screen pictures and those that never move, its first draws.
    UiBackdrop PageBackdrop();
    int DrawLoading();

    // The player page, its hive stage and the level start.
    int UpdateHiveStage();
    // Enters the run's total into the high-score table.
    int InsertHighScore();

private:
    // SetTextItem at depth 0.5 in the menu's colours, amber with hover white unless given.
    int SetMenuText(int n, float x, float y, const char* text, int font, int clickable, uint32_t colour = MenuAmber,
                    uint32_t hoverColour = MenuWhite);

    void LayoutSharedItems();
    void DrawMainPage();
    void MainPageInput();

    void LayoutPlayerPage();
    void LayoutBars();
    void DrawPlayerPage();
    void PlayerPageInput();
    void StartChosenLevel();
    void DeveloperShortcuts();
    void DrawRestartPage();
    void RestartPageInput();

    void LayoutSelectPlayerPage();
    void DrawSelectPlayerPage();
    void SelectPlayerPageInput();
    void ConfirmName();

    void LayoutScorePages();
    void DrawScoresPage();
    void ScoresPageInput();
    void DrawEndPage(int page);
    void EndPageInput(int page);

    void LayoutOptionsAndHelpPages();
    void DrawOptionsPage();
    void OptionsPageInput();
    void DrawHelpPage();
    void HelpPageInput();
};
