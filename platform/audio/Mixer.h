#pragma once
// The mixer behind the sound device: the voices of every live buffer, mixed under one lock
// that guards their cursors and states (the game's own locks are separate from it).
#include "platform/audio/SoundDevice.h"

#include <mutex>
#include <vector>

namespace audio {

struct Voice {
    std::shared_ptr<std::vector<uint8_t>> data; // shared with duplicates
    WaveFormat format{};
    BufferKind kind = BufferKind::Static;
    uint32_t bytes = 0;
    uint32_t frames = 0;
    uint64_t position = 0; // frames, 32.32 fixed point
    bool playing = false;
    bool looping = false;
    int32_t volume = kVolumeMax;
    int32_t pan = kPanCenter;
    uint32_t frequency = kFrequencyOriginal;
    float gainLeft = 1.0f;
    float gainRight = 1.0f;

    void UpdateGains();
    uint32_t Rate() const { return frequency != kFrequencyOriginal ? frequency : format.samplesPerSec; }
    // One sample of channel c of frame i, as a 16-bit value.
    float Sample(uint32_t frame, uint32_t channel) const;
    void MixInto(float* accumulator, uint32_t frames);
};

struct Mixer {
    mutable std::mutex lock;
    std::vector<Voice*> voices;
    std::vector<float> accumulator;
    uint64_t framesMixed = 0;

    void Mix(int16_t* out, uint32_t frames);
};

} // namespace audio
