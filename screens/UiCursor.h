#pragma once
// A screen's own pointer, steered by relative mouse motion: the system cursor is read, its
// offset from (400, 300) moves the pointer, and it is put back at (400, 300) for the next frame.

struct UiCursor {
    int cursorX, cursorY;           // pixels, y up from the bottom edge
    int screenWidth, screenHeight;  // pixels of the mode the device is in
    int hitX, hitY;                 // from the screen centre, y up
};

// Where the system cursor is held between two reads.
constexpr int CursorRestX = 400;
constexpr int CursorRestY = 300;

// The layout's start: pointer and hit point at pixel (400, 300), counted from the bottom-left
// (the centre only at 800 x 600), the screen size of the mode the device is in, and the system
// cursor moved to its rest when asked.
void PlaceCursorAtStart(UiCursor& cursor, bool moveSystemCursor);

// Moves the pointer by the system cursor's offset from its rest, times the horizontal screen
// scale on both axes, clamped to the screen; puts the system cursor back at its rest.
void ReadMouse(UiCursor& cursor);

// The hit point from the pointer: pixels from the centre, the halves rounded toward zero.
void ComputeHitPoint(UiCursor& cursor);
