/*
 * Renders voices into a stereo buffer. Each Add turns start and length from seconds into a range
 * of samples, generates a wave or filtered noise, shapes it with Envelope and passes it to Mix,
 * which sums it into both channels. Nothing is clipped on the way, so overlapping voices can
 * exceed 1 until Normalize, called after the last Add, scales the result.
 */
#include "tools/datagen/SoundSynth.h"

#include "tools/datagen/Geometry.h"
#include "tools/datagen/Rng.h"

#include <algorithm>
#include <cmath>

namespace datagen {

// Note 69 is 440 Hz and twelve notes double the frequency, so 81 gives 880 Hz.
float NoteHz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

Track::Track(float seconds, int rate)
    : rate_(rate), left_(static_cast<size_t>(seconds * static_cast<float>(rate)), 0.0f), right_(left_.size(), 0.0f)
{
}

// Here t is seconds since the voice began, not since the track began. The level rises linearly,
// then falls to about 37 % for each decay time that passes. An attack of 0 skips the division, as
// t is never below it.
float Track::Envelope(const Voice& v, float t) const
{
    float e = t < v.attack ? t / v.attack : (v.decay > 0 ? std::exp(-(t - v.attack) / v.decay) : 1.0f);
    // A few milliseconds of fade at the end: no click when the voice stops.
    e *= std::min(1.0f, (v.length - t) / 0.004f);
    if (v.tremoloHz > 0)
        e *= 1 - v.tremoloDepth * 0.5f * (1 + std::sin(2 * Pi * v.tremoloHz * t));
    return std::max(e, 0.0f);
}

void Track::Mix(const Voice& v, float left, float right, size_t i, float s)
{
    if (i >= left_.size()) {
        if (!v.wrap)
            return;
        i %= left_.size();
    }
    left_[i] += s * left;
    right_[i] += s * right;
}

namespace {
// Equal-power pan, unity in the middle.
float PanGain(float pan) { return std::sqrt(0.5f * (1 + pan)) * 1.4142f; }
} // namespace

void Track::Add(const ToneVoice& v)
{
    size_t first = static_cast<size_t>(v.start * static_cast<float>(rate_));
    size_t n = static_cast<size_t>(v.length * static_cast<float>(rate_));
    const float gl = PanGain(-v.pan), gr = PanGain(v.pan);
    // Phase is summed sample by sample rather than computed as frequency times time, so it stays
    // continuous while sweep and vibrato change the frequency.
    double phase = 0;
    // The sweep as a constant factor per sample.
    const double step = n > 0 ? std::pow(static_cast<double>(v.toHz) / v.fromHz, 1.0 / static_cast<double>(n)) : 1.0;
    double sweep = v.fromHz;
    for (size_t k = 0; k < n; ++k, sweep *= step) {
        float t = static_cast<float>(k) / static_cast<float>(rate_);
        double f = sweep;
        if (v.vibratoHz > 0)
            f *= 1 + v.vibratoDepth * std::sin(2 * Pi * v.vibratoHz * t);
        phase += f / rate_;
        float p = static_cast<float>(phase - std::floor(phase));
        float w = 0;
        switch (v.wave) {
        case Wave::Sine:
            w = std::sin(2 * Pi * p);
            break;
        case Wave::Square:
            w = p < 0.5f ? 0.8f : -0.8f;
            break;
        case Wave::Saw:
            w = 2 * p - 1;
            break;
        case Wave::Triangle:
            w = 4 * std::abs(p - 0.5f) - 1;
            break;
        }
        Mix(v, gl, gr, first + k, w * v.amplitude * Envelope(v, t));
    }
}

void Track::Add(const NoiseVoice& v)
{
    size_t first = static_cast<size_t>(v.start * static_cast<float>(rate_));
    size_t n = static_cast<size_t>(v.length * static_cast<float>(rate_));
    const float gl = PanGain(-v.pan), gr = PanGain(v.pan);
    Rng rng(v.seed);
    float lp = 0, hp = 0;
    // Share of the distance to the input covered per sample; 1 passes the noise unfiltered.
    float a = v.lowpassHz > 0 ? 1 - std::exp(-2 * Pi * v.lowpassHz / static_cast<float>(rate_)) : 1.0f;
    float b = v.highpassHz > 0 ? 1 - std::exp(-2 * Pi * v.highpassHz / static_cast<float>(rate_)) : 0.0f;
    for (size_t k = 0; k < n; ++k) {
        float t = static_cast<float>(k) / static_cast<float>(rate_);
        float x = rng.Unit() * 2 - 1;
        lp += a * (x - lp);
        // hp follows the slow part of the signal, and subtracting it leaves the highs.
        hp += b * (lp - hp);
        float y = v.highpassHz > 0 ? lp - hp : lp;
        Mix(v, gl, gr, first + k, y * v.amplitude * Envelope(v, t));
    }
}

void Track::Normalize(float peak)
{
    // The small floor keeps a silent track from dividing by zero. One gain for both channels
    // preserves the panning.
    float m = 1e-6f;
    for (size_t i = 0; i < left_.size(); ++i)
        m = std::max({m, std::abs(left_[i]), std::abs(right_[i])});
    float g = peak / m;
    for (size_t i = 0; i < left_.size(); ++i) {
        left_[i] *= g;
        right_[i] *= g;
    }
}

} // namespace datagen
