#include "screens/UiCursor.h"

#include "app/Options.h"
#include "engine/Graphics.h"
#include "platform/window/Window.h"

#include <algorithm>
#include <cmath>

void PlaceCursorAtStart(UiCursor& cursor, bool moveSystemCursor)
{
    cursor.cursorX = CursorRestX;
    cursor.cursorY = CursorRestY;
    // The size of the mode the device is in: a mode chosen on an options page but not yet
    // applied is not on screen, and the mouse is scaled by the screen in use.
    cursor.screenWidth = static_cast<int>(GameOptions.screenWidth);
    cursor.screenHeight = static_cast<int>(GameOptions.screenHeight);
    cursor.hitX = CursorRestX;
    cursor.hitY = CursorRestY;
    if (moveSystemCursor)
        plat::SetCursorPosition(CursorRestX, CursorRestY);
}

void ReadMouse(UiCursor& cursor)
{
    int mx = 0, my = 0;
    plat::GetCursorPosition(mx, my);
    // The vertical motion uses the horizontal scale too; the window's y runs down.
    const float x = static_cast<float>(cursor.cursorX) + static_cast<float>(mx - CursorRestX) * ScreenScaleX;
    // At scale 1 a system cursor at (410, 290) moves the pointer 10 right and 10 up.
    const float y = static_cast<float>(cursor.cursorY) - static_cast<float>(my - CursorRestY) * ScreenScaleX;
    cursor.cursorX = std::clamp(static_cast<int>(std::lround(x)), 0, cursor.screenWidth);
    cursor.cursorY = std::clamp(static_cast<int>(std::lround(y)), 0, cursor.screenHeight);
    plat::SetCursorPosition(CursorRestX, CursorRestY);
}

void ComputeHitPoint(UiCursor& cursor)
{
    // At 800 x 600 the bottom-left pixel (0, 0) becomes (-400, -300).
    cursor.hitX = cursor.cursorX - cursor.screenWidth / 2;
    cursor.hitY = cursor.cursorY - cursor.screenHeight / 2;
}
