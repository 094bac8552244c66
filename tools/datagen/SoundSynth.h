#pragma once
// A small synthesiser: tones, sweeps and noise bursts with envelopes, mixed into a stereo
// track. Voices may wrap around the end, so a piece of music loops without a seam.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace datagen {

enum class Wave { Sine, Square, Saw, Triangle };

struct Voice {
    float start = 0, length = 0.1f; // seconds
    float amplitude = 0.5f;
    float attack = 0.002f;          // seconds to full level
    float decay = 0;                // time constant of the fall after the attack; 0 holds the level
    float pan = 0;                  // -1 left .. 1 right
    float tremoloHz = 0, tremoloDepth = 0;
    bool wrap = false;              // samples past the end continue at the start
};

struct ToneVoice : Voice {
    float fromHz = 440, toHz = 440; // an exponential sweep between the two
    Wave wave = Wave::Sine;
    float vibratoHz = 0, vibratoDepth = 0; // depth as a fraction of the frequency
};

struct NoiseVoice : Voice {
    float lowpassHz = 0;  // 0: none
    float highpassHz = 0; // 0: none
    uint32_t seed = 1;
};

class Track {
public:
    explicit Track(float seconds, int rate = 44100);

    void Add(const ToneVoice& v);
    void Add(const NoiseVoice& v);
    // Scales the track so its loudest sample has the given magnitude.
    void Normalize(float peak);

    int Rate() const { return rate_; }
    size_t Samples() const { return left_.size(); }
    const std::vector<float>& Left() const { return left_; }
    const std::vector<float>& Right() const { return right_; }

private:
    // Adds a sample at index i with the voice's pan gains (wrapping or dropping past the end).
    void Mix(const Voice& v, float left, float right, size_t i, float sample);
    float Envelope(const Voice& v, float t) const;

    int rate_;
    std::vector<float> left_, right_;
};

// Frequency of a MIDI note number.
float NoteHz(int midi);

} // namespace datagen
