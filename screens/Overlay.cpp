#include "screens/Overlay.h"

int OverlayState = 0;

int UpdateOverlay() { return 1; }
int ShowHint(int) { return 1; }
