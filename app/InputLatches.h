#pragma once
// The mouse and name-entry flags the window procedure leaves for the frame: the screens and
// the bee read and clear them.

extern int MouseLeftDown;  // 1 from a left press until the next frame has run
extern int MouseLeftUp;    // latch, cleared by its consumers
extern int MouseRightUp;   // latch
extern int MouseWheelUp;   // latch: wheel turned forward
extern int MouseWheelDown; // latch: wheel turned backward
extern int NameEntryActive;
extern char NameEntryText[16];
extern int NameEntryLength;
