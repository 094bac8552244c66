#pragma once
// The heads-up display's operations the world calls, and the only ones: the level manager
// starts the display at each level start, lays it out again after the device is reset and ends
// it at each level end, and the play frame ends with it. The world's link check provides just
// these four, so any other call up into the screens fails to link.

int StartHut();
int ResetHutLayout();
int DrawOverlay();
int DestroyOverlay();
