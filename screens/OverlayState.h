#pragma once
// Which overlay of the play is open: 0 none (the world moves), or a hint, the way choice, the
// in-game menu or the game shop. The overlay machine owns it; the state machine reads it and
// objects of the world (the shop point) open an overlay by writing it, so it is defined here,
// in the header, and needs no link to the screens.

// The values of OverlayState.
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
