#include "screens/Menu.h"

#include "engine/FrameStandIn.h"

int Menu::InitialazeMenu() { return 1; }

int Menu::Frame()
{
    PresentClearedFrame(0xFF203040);
    return 1;
}

int Menu::DestroyMenu() { return 1; }
int Menu::BuildPages() { return 1; }
