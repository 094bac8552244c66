/*
 * Keeps the sounds in an array whose slots do not shift, and guards it with one recursive mutex
 * for the whole program. Each thread counts how deeply it holds the lock and queues its own
 * actions for the moment the count is back at 0. The list's methods take no lock themselves, so
 * the caller must hold a SoundListLock around them.
 */
#include "sound/SoundList.h"

#include <algorithm>
#include <mutex>

SoundList AllSounds;

namespace {
std::recursive_mutex g_soundListMutex;
thread_local int t_depth = 0;
thread_local std::vector<std::function<void()>> t_afterUnlock;
} // namespace

SoundList::SoundList() { Reserve(100, 0); }

int SoundList::Add(Sound* sound)
{
    for (int i = 0; i < count; ++i) {
        if (!items[i]) {
            items[i] = sound;
            return i;
        }
    }
    if (count == capacity) {
        // 100 slots grow to 150. After Clear the capacity is 0, half of which adds nothing, so the
        // list starts again with 100.
        int grown = capacity + capacity / 2;
        Reserve(grown > capacity ? grown : capacity + 100, count);
    }
    items[count] = sound;
    return count++;
}

bool SoundList::Remove(Sound* sound)
{
    bool found = false;
    for (int i = 0; i < count; ++i) {
        if (sound && items[i] == sound) {
            items[i] = nullptr;
            found = true;
        }
    }
    return found;
}

bool SoundList::Contains(const Sound* sound) const
{
    return sound && std::find(items.begin(), items.begin() + count, sound) != items.begin() + count;
}

void SoundList::Reserve(int newCapacity, int slotsToKeep)
{
    newCapacity = std::max(newCapacity, 0);
    // Slots beyond count or beyond the new capacity cannot be kept, whatever the caller asks for.
    int kept = std::clamp(slotsToKeep, 0, std::min(count, newCapacity));
    std::vector<Sound*> fresh(static_cast<size_t>(newCapacity), nullptr);
    std::copy(items.begin(), items.begin() + kept, fresh.begin());
    items.swap(fresh);
    capacity = newCapacity;
    count = kept;
}

void SoundList::Clear()
{
    std::vector<Sound*>().swap(items);
    count = 0;
    capacity = 0;
}

SoundListLock::SoundListLock()
{
    g_soundListMutex.lock();
    ++t_depth;
}

SoundListLock::~SoundListLock()
{
    // The count drops while the mutex is still held, but the actions run after the unlock, so that
    // other threads can take the lock meanwhile.
    --t_depth;
    g_soundListMutex.unlock();
    if (t_depth == 0 && !t_afterUnlock.empty()) {
        std::vector<std::function<void()>> actions;
        // The queue is emptied first: an action may take and release the lock itself, which would
        // otherwise run the same actions again.
        actions.swap(t_afterUnlock);
        for (auto& action : actions)
            action();
    }
}

bool SoundListLock::HeldByThisThread() { return t_depth > 0; }

void SoundListLock::AfterUnlock(std::function<void()> action)
{
    if (t_depth == 0)
        action();
    else
        t_afterUnlock.push_back(std::move(action));
}
