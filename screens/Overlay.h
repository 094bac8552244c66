#pragma once
// The heads-up display's overlay state machine (hints, the in-game menu, the shop).

extern int OverlayState; // 0: no overlay open, the world moves

int UpdateOverlay();
int ShowHint(int hint);
