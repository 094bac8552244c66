#pragma once
// The process entry: one instance only, start-up in a fixed order, the main loop, and the
// shutdown in a fixed order. Split in three so the test harness can drive the loop.
#include "app/MainLoopFlags.h"

// What the test harness hooks into the main loop; the game itself runs without one.
class MainLoopObserver {
public:
    virtual ~MainLoopObserver() = default;
    // Before each idle pass (timer tick and frame); false leaves the loop at once.
    virtual bool BeforeIdlePass() { return true; }
    // After each idle pass.
    virtual void AfterIdlePass(bool frameRan) { (void)frameRan; }
    // Before the loop rests until the next message (no frame runs while the game is
    // inactive); false leaves the loop instead.
    virtual bool BeforeWait() { return true; }
};

enum class StartResult { Running, AlreadyRunning, Failed };

// Start-up steps 1-10. takeInstanceGuard is false only for in-process tests.
StartResult StartGame(bool takeInstanceGuard = true);
// The main loop; returns when the game quits (or the observer says stop).
void RunMainLoop(MainLoopObserver* observer = nullptr);
// The shutdown steps; returns the exit code.
int ShutdownGame();

int WinMain();
