#pragma once
// The main menu. For now it shows an empty frame and waits.
#include "screens/MenuPage.h"

class Menu {
public:
    int InitialazeMenu();
    int Frame();
    int DestroyMenu();
    int BuildPages();
};
