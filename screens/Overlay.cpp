#include "screens/Overlay.h"

int OverlayState = OverlayPlay;

int UpdateOverlay() { return 1; }
int ShowHint(int) { return 1; }
