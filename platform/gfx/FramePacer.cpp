#include "platform/gfx/FramePacer.h"

namespace gfx {

FramePacer::FramePacer(double refreshHz) : period_(1.0 / (refreshHz >= 20 && refreshHz <= 1000 ? refreshHz : 60.0)) {}

double FramePacer::AfterSwap(double swapSeconds, double now)
{
    if (pacing_ && swapSeconds >= period_ * WaitingSwapShare) {
        // The swap waits for the display again: it paces the frames itself.
        pacing_ = false;
        fastFrames_ = 0;
    }
    if (!pacing_) {
        bool fast = started_ && now - shownAt_ < period_ * FastShare;
        fastFrames_ = fast ? fastFrames_ + 1 : 0;
        pacing_ = fastFrames_ >= FastFramesBeforePacing;
        started_ = true;
        shownAt_ = now;
        return 0;
    }
    // One frame a period; a frame that came late goes at once, and the ones after it are not
    // hurried to catch up.
    double next = shownAt_ + period_;
    shownAt_ = next > now ? next : now;
    return shownAt_ - now;
}

} // namespace gfx
