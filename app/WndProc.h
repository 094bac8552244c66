#pragma once
// The window procedure: a few window messages become the input flags that the screens and
// the bee read during the frame.
#include "platform/window/Window.h"

#include <cstdint>

extern int MouseLeftDown;  // 1 only while the last message handled was a left press
extern int MouseLeftUp;    // latch, cleared by its consumers
extern int MouseRightUp;   // latch
extern int MouseWheelUp;   // latch: wheel turned forward
extern int MouseWheelDown; // latch: wheel turned backward
extern int NameEntryActive;
extern char NameEntryText[16];
extern int NameEntryLength;

int64_t WndProc(const plat::WindowMessage& message);
