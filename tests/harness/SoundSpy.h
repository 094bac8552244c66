/*
 * Swaps its own spies into the global effect table on construction and puts the saved pointers
 * back on destruction. Each spy appends its id to the one list its owner keeps, so the order
 * across effects survives.
 */
#pragma once
// Stands in for the 25 effect sounds while it lives and records which were played, in order.
#include "sound/Sound.h"
#include "sound/SoundManager.h"

#include <algorithm>
#include <array>
#include <vector>

namespace harness {

class SoundSpy {
public:
    SoundSpy()
    {
        for (int i = 0; i < SoundEffectCount; ++i) {
            saved_[i] = EffectSounds[i];
            spies_[i].owner = this;
            spies_[i].id = i;
            EffectSounds[i] = &spies_[i];
        }
    }
    // Restores what this spy found, so nested spies must end in reverse order of creation.
    ~SoundSpy()
    {
        for (int i = 0; i < SoundEffectCount; ++i)
            EffectSounds[i] = saved_[i];
    }
    // The spies and the global table point into this object, so it must not be copied.
    SoundSpy(const SoundSpy&) = delete;
    SoundSpy& operator=(const SoundSpy&) = delete;

    const std::vector<int>& Played() const { return played_; }
    int Count(int id) const { return static_cast<int>(std::count(played_.begin(), played_.end(), id)); }
    void Clear() { played_.clear(); }

private:
    struct Spy : Sound {
        void Play(int) override { owner->played_.push_back(id); }
        SoundSpy* owner = nullptr;
        int id = 0;
    };
    std::array<Spy, SoundEffectCount> spies_;
    std::array<Sound*, SoundEffectCount> saved_{};
    std::vector<int> played_;
};

} // namespace harness
