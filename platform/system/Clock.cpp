/*
 * Reads the monotonic and UTC clocks, each of which can be replaced through a file-level override
 * that is checked on every call.
 */
#include "platform/system/Clock.h"

#include <ctime>
#include <optional>

namespace plat {

namespace {
// Not owned: an installed source must stay alive until another one or nullptr is set.
ClockSource* g_clockSource = nullptr;
std::optional<UtcTime> g_utcOverride;
} // namespace

int64_t PerformanceCounter()
{
    if (g_clockSource)
        return g_clockSource->Counter();
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Whole nanoseconds, which is why PerformanceFrequency returns 1000000000 for this clock.
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

int64_t PerformanceFrequency()
{
    if (g_clockSource)
        return g_clockSource->Frequency();
    return 1000000000;
}

void SetClockSource(ClockSource* source) { g_clockSource = source; }

UtcTime CurrentUtcTime()
{
    if (g_utcOverride)
        return *g_utcOverride;
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    return UtcTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

void SetUtcTimeOverride(const UtcTime* fixed)
{
    if (fixed)
        g_utcOverride = *fixed;
    else
        g_utcOverride.reset();
}

void SleepMilliseconds(int ms)
{
    if (ms <= 0)
        return;
    timespec ts{ms / 1000, (ms % 1000) * 1000000L};
    // An interrupted nanosleep writes the time left back into ts, so the retry sleeps only the
    // remainder.
    while (nanosleep(&ts, &ts) != 0) {
    }
}

} // namespace plat
