#pragma once
// The page the main menu shows. The menu owns it; the state machine and the bee's end of a run
// choose the page the menu opens on, so it is defined here, in the header, and needs no link
// to the screens. Any other value draws only the hovered text and the pointer and takes no input.

enum MenuPageId : int {
    MenuPageMain = 0,
    MenuPageOptions = 3,
    MenuPageHelp = 4,
    MenuPageScores = 6,
    MenuPagePlayer = 7,
    MenuPageSelectPlayer = 9,
    MenuPageRestart = 10,
    MenuPageVictory = 12,
    MenuPageFailure = 13,
};

inline int MenuPage = MenuPageMain;
