#pragma once
// The main menu. For now it shows an empty frame and waits.

extern int MenuPage;

class Menu {
public:
    int InitialazeMenu();
    int Frame();
    int DestroyMenu();
    int BuildPages();
};
