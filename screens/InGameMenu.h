#pragma once
// The menu that Escape opens during play, drawn over the play frame while the world stands
// still: a main page (back to the game, options, help, leave the game, back to the main
// menu), and the main menu's own options and help pages with the rules of play. A fresh menu
// is made at each opening; the help picture, the remembered mode and the changed flag are
// module values that outlive it.
#include "engine/Font.h"
#include "engine/TextureSlot.h"
#include "screens/OptionsPages.h"
#include "screens/UiPanel.h"

constexpr int InGameMenuWidgetCount = 70;
constexpr int InGameMenuFontCount = 5;
constexpr int InGameMenuTextLength = 36;

// The values of InGameMenuPage.
enum InGameMenuPageId : int {
    InGamePageMain = 0,
    InGamePageOptions = 1,
    InGamePageHelp = 2,
};

enum InGameMenuItemId : int {
    InGameItemCursor = 0,
    InGameItemPanel = 2,      // the main page's panel
    InGameItemBackground = 3, // the options page's background
    InGameItemReturn = 11,
    InGameItemOptions = 13,
    InGameItemHelp = 14,
    InGameItemExitGame = 15,
    InGameItemMainMenu = 16,
    InGameMainFirst = 11,
    InGameMainLast = 19,
};

enum InGameMenuTextureId : int {
    InGameTexCursor = 0,
    InGameTexFont,
    InGameTexPanel,
    InGameTexHelp1,
    InGameTexBackground,
    InGameTexHelp2,
    InGameMenuTextureCount,
};

extern int InGameMenuPage;       // an InGameMenuPageId
extern int InGameHelpPage;       // 1..2, the help picture shown
extern int InGameOptionsChanged; // 1 after a change of video or window mode on the options page
extern const OptionsPageMemory InGameOptionsMemory;

extern UiWidget InGameMenuWidgets[InGameMenuWidgetCount];
extern UiVertex InGameMenuVertices[4 * InGameMenuWidgetCount];
extern Font InGameMenuFonts[InGameMenuFontCount];
extern TextureSlot InGameMenuTextures[InGameMenuTextureCount];
extern const char* const InGameMenuTexturePaths[InGameMenuTextureCount];
extern UiCursor InGameMenuCursor;

class InGameMenu : public UiPanel {
public:
    InGameMenu();

    // The mode remembered when the options page opened or was last applied.
    static int SavedVideoMode;
    static int SavedFullScreen;

    int Initialize();
    int Layout(); // also after a device reset while the menu is open
    int Update();
    int Draw();
    int Destroy();

private:
    void MainPageInput();
    void OptionsPageInput();
    void HelpPageInput();
};
