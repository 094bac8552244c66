#pragma once
// The application state machine: one frame per idle pass of the main loop. It looks after
// the device first (lost, reset, the right Alt + Enter switch) and then runs one of the 13
// states that create, run and destroy the screens and the level.

#include "app/AppState.h"

class Intro;
class Menu;
class LevelManager;
class Editor;

extern int AltEnterArmed;   // 1 once right Alt has been seen up since the last switch
extern Intro* ActiveIntro;
extern Menu* ActiveMenu;
extern LevelManager* ActiveLevelManager;
extern Editor* ActiveEditor;

class Application {
public:
    static int InitGame();
    static int RunFrame();
    static int DestroyGame();

    static float playTime; // seconds of play with hints on, from start-up, never reset

private:
    static void ResetDevice();
    static void PlayFrame();
};
