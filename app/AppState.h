#pragma once
// The application state: which of the 13 states the state machine runs this frame. The
// screens, the bee and the editor write it to hand control over, so it lives below them all.

// The states' numbers are fixed; everything names them.
enum AppStateId : int {
    CreateIntro = 0,   // make the intro
    RunIntro = 1,      // the intro runs until it ends or is clicked
    DestroyIntro = 2,  // the intro is gone; the menu opens on its main page
    CreateMenu = 3,    // make the menu unless one exists
    RunMenu = 4,       // the menu runs until it starts a level or quits
    DestroyMenu = 5,   // a level starts: the menu goes
    CreateLevel = 6,   // build the level (nothing drawn this frame)
    PlayLevel = 7,     // the play frame
    DestroyLevel = 8,  // the level ends: back to the menu
    CreateEditor = 9,  // open the level editor over the level
    RunEditor = 10,    // the editor runs until it is left
    DestroyEditor = 11, // save the edits and build the level again
    Quit = 12,         // the main loop ends after this frame
};

constexpr int AppStateCount = 13;

extern int AppState;       // an AppStateId; any other value runs nothing
extern int ResetRequested; // 1: reset the device at the start of the next frame
