// The only screens the world's link check gets: the heads-up display's four operations the
// world calls. Anything else the world reaches up for is left undefined and fails the link.
#include "screens/HutOperations.h"

int StartHut() { return 1; }
int ResetHutLayout() { return 1; }
int DrawOverlay() { return 1; }
int DestroyOverlay() { return 1; }
