/*
 * Measures each frame from the performance counter and turns it into seconds and period counts.
 * Init or Reset sets the starting point, and each Tick measures from the last reading. What is
 * left of a period is carried to later frames.
 */
#include "app/Timer.h"

#include "platform/system/Clock.h"
#include "platform/system/Random.h"

#include <cmath>

float FrameSeconds = 0.0f;
int Tick50Ms = 0;
int Tick100Ms = 0;

int Timer::frameMilliseconds = 0;
int Timer::remainder50 = 0;
int Timer::remainder100 = 0;
int64_t Timer::frequency = 0;
int64_t Timer::previous = 0;
int64_t Timer::current = 0;

namespace {

// A period counts only once the carried remainder is strictly above it.
int CountPeriods(int& remainder, int period)
{
    // With a period of 50, a remainder of 50 gives 0 and waits, 51 gives 1 and leaves 1, and 120
    // gives 2 and leaves 20.
    if (remainder <= period)
        return 0;
    int count = remainder / period;
    remainder -= count * period;
    return count;
}

} // namespace

int Timer::Init()
{
    FrameSeconds = 0.0f;
    frameMilliseconds = 0;
    Tick50Ms = Tick100Ms = 0;
    remainder50 = remainder100 = 0;
    current = plat::PerformanceCounter();
    plat::SeedRand(static_cast<uint32_t>(current & 0xFFFFFFFF));
    frequency = plat::PerformanceFrequency();
    return 1;
}

int Timer::Tick()
{
    // The old reading becomes the start of this frame, so no time is lost between ticks.
    previous = current;
    current = plat::PerformanceCounter();
    frequency = plat::PerformanceFrequency();
    FrameSeconds = frequency > 0 ? static_cast<float>(static_cast<double>(current - previous) / static_cast<double>(frequency)) : 0.0f;
    // Halves round to even, as the processor's default rounding does.
    frameMilliseconds = static_cast<int>(std::nearbyint(FrameSeconds * 1000.0f));
    Tick50Ms = Tick100Ms = 0;
    remainder50 += frameMilliseconds;
    remainder100 += frameMilliseconds;
    Tick50Ms = CountPeriods(remainder50, 50);
    Tick100Ms = CountPeriods(remainder100, 100);
    return 1;
}

// Drops the time since the last tick, so a slow device reset is not counted as a frame.
int Timer::Reset()
{
    current = plat::PerformanceCounter();
    previous = current;
    FrameSeconds = 0.0f;
    frameMilliseconds = 0;
    Tick50Ms = Tick100Ms = 0;
    remainder50 = remainder100 = 0;
    return 1;
}
