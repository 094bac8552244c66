#pragma once
// The flags the world sets and the screens read: which overlay of the play is open, the page
// the main menu opens on, the boss bar and the honey-loss flash. The world is the lower layer
// both read, so they are defined here, in the header, and setting one needs no link upward.

// Which overlay of the play is open: none (the world moves), or a hint, the way choice, the
// in-game menu or the game shop. The overlay machine runs it; the state machine reads it and
// the world opens an overlay by writing it (a fork cell the way choice, the shop point the shop).
enum OverlayStateId : int {
    OverlayPlay = 0,      // no overlay open: the world moves
    OverlaySmallHelp = 1,
    OverlayWayChoice = 2, // a fork: the player picks left, straight or right
    OverlayFirstHint = 4, // hints 4..10 are their own states; the play times three of them
    OverlayHint4 = 4,
    OverlayHint5 = 5,
    OverlayHint6 = 6,
    OverlayLastHint = 10,
    OverlayOpenInGameMenu = 12,
    OverlayInGameMenu = 13,
    OverlayCloseInGameMenu = 14,
    OverlayOpenShop = 15,
    OverlayShop = 16,
    OverlayCloseShop = 17,
};

inline int OverlayState = OverlayPlay; // an OverlayStateId

// The page the main menu shows. The menu runs it; the state machine and the bee's end of a run
// choose the page the menu opens on. Any other value draws only the hovered text and the
// pointer and takes no input.
enum MenuPageId : int {
    MenuPageMain = 0,
    MenuPageOptions = 3,
    MenuPageHelp = 4,
    MenuPageScores = 6,
    MenuPagePlayer = 7,
    MenuPageSelectPlayer = 9,
    MenuPageRestart = 10,
    MenuPageVictory = 12,
    MenuPageFailure = 13,
};

inline int MenuPage = MenuPageMain;

// The heads-up display's boss bar: the cell manager shows it at a boss stop, the bosses fill
// it and hide it again when beaten.
inline int BossBarVisible = 0;     // 1: the boss bar shows
inline float BossBarLength = 0.0f; // the boss's health in percent

// The heads-up display's honey-loss flash: the bee's honey loss and the harmful plants start
// it, the display runs the flash and clears it.
inline int HutFlashActive = 0; // 1 while the honey-loss flash runs
