/*
 * Changes a sound's flags in atomic steps, as the streaming thread may read them at the same time.
 */
#include "sound/Sound.h"

void Sound::SetGroup(int group)
{
    uint32_t bits = static_cast<uint32_t>(group == 1 ? 1 : 0) << SoundFlagGroupShift;
    uint32_t old = flags.load();
    // A failed exchange reloads old, so flag bits that another thread changed meanwhile are kept.
    while (!flags.compare_exchange_weak(old, (old & ~SoundFlagGroupMask) | bits)) {
    }
}

void Sound::SetFlag(uint32_t flag, bool on)
{
    if (on)
        flags.fetch_or(flag);
    else
        flags.fetch_and(~flag);
}
