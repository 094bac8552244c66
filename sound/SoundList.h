#pragma once
// Every live sound, in slots that stay put: removing a sound only empties its slot. The
// streaming thread walks it; the sound-list lock keeps that walk and the main thread's
// changes apart.
#include <functional>
#include <vector>

class Sound;

class SoundList {
public:
    SoundList();
    ~SoundList() { Clear(); }

    // Into the first empty slot, else appended; a full array grows by half. The slot.
    int Add(Sound* sound);
    // Empties the sound's slot; false when it is not listed.
    bool Remove(Sound* sound);
    bool Contains(const Sound* sound) const;
    // Reallocates to newCapacity keeping the first slotsToKeep slots; 0 clears the list.
    void Reserve(int newCapacity, int slotsToKeep);
    // Frees the array (at program end).
    void Clear();

    std::vector<Sound*> items; // capacity slots, some of them empty
    int count = 0;             // slots in use, empty ones included; never shrinks
    int capacity = 0;
};

extern SoundList AllSounds;

// The sound-list lock. The streaming thread holds it for each pass over AllSounds; the main
// thread while it changes the list, deletes a sound, or loads, plays, stops, rewinds or
// refills a streaming sound. A thread may take it again while it holds it (a stop from
// within the streaming pass).
class SoundListLock {
public:
    SoundListLock();
    ~SoundListLock();
    SoundListLock(const SoundListLock&) = delete;
    SoundListLock& operator=(const SoundListLock&) = delete;

    static bool HeldByThisThread();
    // Runs action at once when this thread holds no lock, else as soon as it lets go of the
    // last one: a message box must never wait for a player with the lock held.
    static void AfterUnlock(std::function<void()> action);
};
