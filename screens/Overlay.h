#pragma once
// The overlay state machine over the play: which overlay is open (none, the small help, the
// way choice at a fork, a hint panel, the in-game menu or the game shop), the Escape key that
// opens and closes the in-game menu and the shop, and the timed hints. The level manager starts
// it at each level start and ends it at each level end; the play frame runs and draws it.
#include "screens/HutOperations.h"
#include "world/ScreenFlags.h"

class InGameMenu;
class GameShop;

extern int EscapeLatch;                // 1 once the Escape key has been seen up since it last acted
extern InGameMenu* ActiveInGameMenu;   // while the in-game menu exists
extern GameShop* ActiveGameShop;       // while the shop exists

int UpdateOverlay();
// Opens hint 4..10 and returns 0; returns 1 and changes nothing while hints are off, for a
// hint already acknowledged, or for a number that is no hint.
int ShowHint(int hint);

// What a click on a widget of the heads-up display does in the current overlay state.
int OverlayClickAction(int widget);

// The pictures of the hints: hint 5 the second, hint 6 the third, every other hint the first.
constexpr int HintPictureCount = 3;
extern const char* const HintPicturePaths[HintPictureCount];
const char* HintPicturePath(int hint);
