#pragma once
// The machine's clocks: the monotonic performance counter the frame timer reads, the UTC
// wall time of the log's dates, and a sleep. Tests replace the counter with a stepping clock.
#include <cstdint>

namespace plat {

int64_t PerformanceCounter();
int64_t PerformanceFrequency();

// A replacement for the performance counter; tests install one to get exact frame times.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual int64_t Counter() = 0;
    virtual int64_t Frequency() = 0;
};

// Installs a clock source for the performance counter; nullptr restores the monotonic clock.
void SetClockSource(ClockSource* source);

// A clock that moves only when told to: counts of 1 ns.
class SteppingClock : public ClockSource {
public:
    int64_t Counter() override { return now_; }
    int64_t Frequency() override { return 1000000000; }
    void AdvanceNanoseconds(int64_t ns) { now_ += ns; }
    void AdvanceMilliseconds(double ms) { now_ += static_cast<int64_t>(ms * 1.0e6 + 0.5); }

private:
    int64_t now_ = 1000000000;
};

struct UtcTime {
    int year, month, day, hour, minute, second;
};

UtcTime CurrentUtcTime();
// Tests pin the wall time; nullptr restores the real clock.
void SetUtcTimeOverride(const UtcTime* fixed);

void SleepMilliseconds(int ms);

} // namespace plat
