#pragma once
// Keeps the frames shown to the display's refresh when the swap does not wait for it
// (software rendering under X often ignores the swap interval, and the game then draws as
// fast as the cores allow). Frames that come no faster than the refresh, as they do when the
// swap waits for it, are left alone.

namespace gfx {

class FramePacer {
public:
    explicit FramePacer(double refreshHz);

    // After each swap: how long the swap took and the time now, in seconds of a monotonic
    // clock. Returns the seconds to wait before the frame goes on.
    double AfterSwap(double swapSeconds, double now);

    bool Pacing() const { return pacing_; }
    double Period() const { return period_; }

    // Frames closer than this share of the period, this many in a row, mean the swap does
    // not wait for the refresh; a swap that takes this share of the period means it does.
    static constexpr double FastShare = 0.75;
    static constexpr int FastFramesBeforePacing = 8;
    static constexpr double WaitingSwapShare = 0.25;

private:
    double period_;
    int fastFrames_ = 0;
    bool pacing_ = false;
    bool started_ = false;
    double shownAt_ = 0; // when the last frame was let go
};

} // namespace gfx
