#pragma once
// The heads-up display's overlay state machine (hints, the in-game menu, the shop). The level
// manager starts it at each level start and ends it at each level end.
#include "screens/OverlayState.h"

int UpdateOverlay();
int ShowHint(int hint);
int StartHut();
int ResetHutLayout();
int DestroyOverlay();
