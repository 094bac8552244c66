#pragma once
// What the main loop obeys: the device code asks it to stop when no video mode can be set,
// the window procedure follows the window's activation.
#include <cstdint>

extern uint8_t QuitRequested; // 1 ends the main loop; raised once, never lowered
extern int AppActive;         // the frame runs only while it is not 0
