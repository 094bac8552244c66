/*
 * Mixes the playing voices into blocks of 16-bit stereo. Mix holds the lock for the whole block,
 * sums the voices in floating point, and rounds and clamps only after the last one is added. A
 * voice steps through its data at its own rate, interpolating between frames. It uses the stored
 * gains, so UpdateGains has to run after a change of volume or pan.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace audio {

float GainOfVolume(int32_t hundredthsOfDb)
{
    if (hundredthsOfDb <= kVolumeMin)
        return 0.0f;
    if (hundredthsOfDb >= 0)
        return 1.0f;
    // Converts hundredths of a decibel to an amplitude factor: -600 is -6 dB, or 10 to the power
    // -0.3, about 0.5.
    return static_cast<float>(std::pow(10.0, hundredthsOfDb / 2000.0));
}

void Voice::UpdateGains()
{
    float gain = GainOfVolume(volume);
    // A positive pan attenuates the left channel by pan / 100 dB, a negative one the right.
    gainLeft = gain * (pan > 0 ? GainOfVolume(-pan) : 1.0f);
    gainRight = gain * (pan < 0 ? GainOfVolume(pan) : 1.0f);
}

float Voice::Sample(uint32_t frame, uint32_t channel) const
{
    const uint8_t* p = data->data() + static_cast<size_t>(frame) * format.blockAlign;
    // 8-bit PCM is unsigned with silence at 128, so it is centred and scaled to the 16-bit range:
    // 0 gives -32768 and 255 gives 32512.
    if (format.bitsPerSample == 8)
        return static_cast<float>((static_cast<int>(p[channel]) - 128) * 256);
    const uint8_t* s = p + channel * 2;
    return static_cast<float>(static_cast<int16_t>(static_cast<uint16_t>(s[0] | s[1] << 8)));
}

void Voice::MixInto(float* acc, uint32_t outFrames)
{
    const uint64_t one = uint64_t{1} << 32;
    const uint64_t end = static_cast<uint64_t>(frames) << 32;
    // Source frames per output frame in 32.32 fixed point. A voice at half the output rate steps
    // by 0x80000000, half a frame.
    const uint64_t step = (static_cast<uint64_t>(Rate()) << 32) / kOutputRate;
    const bool stereo = format.channels == 2;
    for (uint32_t i = 0; i < outFrames; ++i) {
        uint32_t frame = static_cast<uint32_t>(position >> 32);
        float t = static_cast<float>(position & (one - 1)) / 4294967296.0f;
        uint32_t next = frame + 1;
        // Past the last frame, a looping voice blends towards frame 0 to join the ends, and any
        // other voice holds its last frame.
        if (next >= frames)
            next = looping ? 0 : frame;
        float left = Sample(frame, 0);
        float right = stereo ? Sample(frame, 1) : left;
        if (t != 0.0f) {
            float nextLeft = Sample(next, 0);
            float nextRight = stereo ? Sample(next, 1) : nextLeft;
            left += (nextLeft - left) * t;
            right += (nextRight - right) * t;
        }
        acc[i * 2] += left * gainLeft;
        acc[i * 2 + 1] += right * gainRight;

        position += step;
        if (position >= end) {
            if (looping) {
                // The remainder keeps the overshoot, so loops stay in time: with 100 frames,
                // position 100.25 becomes 0.25.
                position %= end;
            } else {
                playing = false;
                position = 0;
                return;
            }
        }
    }
}

void Mixer::Mix(int16_t* out, uint32_t frames)
{
    std::lock_guard<std::mutex> guard(lock);
    accumulator.assign(static_cast<size_t>(frames) * kOutputChannels, 0.0f);
    for (Voice* v : voices)
        if (v->playing)
            v->MixInto(accumulator.data(), frames);
    for (size_t i = 0; i < accumulator.size(); ++i) {
        float s = std::nearbyint(accumulator[i]);
        out[i] = static_cast<int16_t>(std::clamp(s, -32768.0f, 32767.0f));
    }
    framesMixed += frames;
}

} // namespace audio
