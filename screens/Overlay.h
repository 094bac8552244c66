#pragma once
// The heads-up display's overlay state machine (hints, the in-game menu, the shop).

// The values of OverlayState.
enum OverlayStateId : int {
    OverlayPlay = 0,      // no overlay open: the world moves
    OverlaySmallHelp = 1,
    OverlayWayChoice = 2, // a fork: the player picks left, straight or right
    OverlayFirstHint = 4, // hints 4..10 are their own states
    OverlayLastHint = 10,
    OverlayOpenInGameMenu = 12,
    OverlayInGameMenu = 13,
    OverlayCloseInGameMenu = 14,
    OverlayOpenShop = 15,
    OverlayShop = 16,
    OverlayCloseShop = 17,
};

extern int OverlayState; // an OverlayStateId

int UpdateOverlay();
int ShowHint(int hint);
