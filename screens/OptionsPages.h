#pragma once
// The options page and the help page. Both the main menu and the in-game menu show them,
// with the same items, positions, texts and fonts; what differs is said by OptionsPageRules,
// and each menu keeps its own flag and remembered mode in an OptionsPageMemory. The pieces
// below work on any UiPanel; Menu's own use of them is at the end of OptionsPages.cpp.
#include "engine/TextureSlot.h"
#include "screens/UiPanel.h"

enum OptionsItemId : int {
    ItemOptionsTitle = 30,
    ItemOptionsLeave = 31, // "MAIN MENU", or "RETURN" in play
    ItemOptionsApply = 32,
    ItemGraphicTitle = 33,
    ItemVideoModeValue = 34,
    ItemWindowModeValue = 35,
    ItemLightingValue = 36,
    ItemSoundTitle = 37,
    ItemSoundValue = 38,
    ItemMusicTitle = 39,
    ItemMusicValue = 40,
    ItemSoundDown = 41,
    ItemSoundUp = 42,
    ItemMusicDown = 43,
    ItemMusicUp = 44,
    ItemVideoModeDown = 45,
    ItemVideoModeUp = 46,
    ItemWindowModeDown = 47,
    ItemWindowModeUp = 48,
    ItemLightingDown = 49,
    ItemLightingUp = 50,
    OptionsHoverFirst = 30,
    OptionsHoverLast = 59,
};

enum HelpItemId : int {
    ItemHelpLeave = 60, // "MAIN MENU", or "BACK" in play
    ItemHelpPrevious = 61,
    ItemHelpNext = 62,
    ItemHelpPicture = 66,
};

struct OptionsPageRules {
    // 1: the arrows of the video mode, window mode and lighting wrap round, and a click on
    // a value steps it as ">" does (the volumes' values then wrap from 100 to 0).
    // 0: those arrows stop at the ends ("<" and ">" of the window mode choose the window and
    // full screen), and the values cannot be clicked.
    int wrapAround;
    const char* leaveText;     // item 31
    const char* helpLeaveText; // item 60
};
extern const OptionsPageRules MainMenuOptionsRules;
extern const OptionsPageRules InGameOptionsRules;

// What one menu's options page remembers: its changed flag and the mode to return to.
struct OptionsPageMemory {
    int* changed;         // 1 after the video mode or window mode was changed on the page
    int* savedVideoMode;  // as when the page opened or was last applied
    int* savedFullScreen;
};

// The main menu's.
extern int MenuOptionsChanged;
extern int SavedVideoMode;
extern int SavedFullScreen;
extern int MenuHelpPage; // 1..2, the help picture shown
extern const OptionsPageMemory MenuOptionsMemory;

// "640x480 16bit" .. "1280x960 32bit" for the first ten video modes; nullptr for any other.
const char* VideoModeLabel(int videoMode);

// Items 30..50, and the help items 60..62 and 66, texts at depth 0.5 and the help picture
// at 0.9; the values from the current options. The page's background is each menu's own.
int LayoutOptionsPage(UiPanel& panel, const OptionsPageRules& rules);
int LayoutOptionsValues(UiPanel& panel, const OptionsPageRules& rules);
int LayoutHelpPage(UiPanel& panel, const OptionsPageRules& rules);

// The page opens: nothing changed yet, the current mode remembered.
int OpenOptionsPage(const OptionsPageMemory& memory);

enum OptionsOutcome : int {
    OptionsStay = 0,  // a setting changed, or nothing happened
    OptionsApplied,   // APPLY asked for a device reset
    OptionsLeft,      // the leave item: the mode that was not applied is taken back
};
// The action of a click on item; afterwards the values are laid out again by the caller.
OptionsOutcome OptionsPageAction(int item, const OptionsPageRules& rules, const OptionsPageMemory& memory);

// Whether an item of the help page is drawn and reacts on picture helpPage.
bool HelpItemShown(int item, int helpPage);
// The action of a click on item; true when it leaves the page.
bool HelpPageAction(int item, int& helpPage);
// The picture of helpPage (item 66), the item that turns to the other picture, the leave item.
int DrawHelpItems(UiPanel& panel, int helpPage, TextureSlot& picture1, TextureSlot& picture2, TextureSlot& font);
