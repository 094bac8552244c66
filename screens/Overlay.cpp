#include "screens/Overlay.h"

int UpdateOverlay() { return 1; }
int ShowHint(int) { return 1; }
int StartHut() { return 1; }
int ResetHutLayout() { return 1; }
int DestroyOverlay() { return 1; }
