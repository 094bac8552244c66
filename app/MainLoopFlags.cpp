/*
 * Lets the main loop run, with the window taken as active.
 */
#include "app/MainLoopFlags.h"

uint8_t QuitRequested = 0;
int AppActive = 1;
