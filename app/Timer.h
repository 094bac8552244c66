#pragma once
// The one frame clock: ticked once per idle pass of the main loop, it publishes the last
// frame's length and the whole 50 and 100 ms periods that ended in it.
#include <cstdint>

extern float FrameSeconds;
extern int Tick50Ms;
extern int Tick100Ms;

class Timer {
public:
    static int Init();
    static int Tick();
    static int Reset();

private:
    static int frameMilliseconds;
    static int remainder50;
    static int remainder100;
    static int64_t frequency;
    static int64_t previous;
    static int64_t current;
};
