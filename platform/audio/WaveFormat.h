#pragma once
// The wave-format record of PCM sound: what a decoder delivers and what a sound buffer holds.
#include <cstdint>

namespace audio {

#pragma pack(push, 1)
struct WaveFormat {
    uint16_t formatTag;      // 1: PCM
    uint16_t channels;
    uint32_t samplesPerSec;
    uint32_t avgBytesPerSec; // blockAlign x samplesPerSec
    uint16_t blockAlign;     // bytes of one frame: channels x bitsPerSample / 8
    uint16_t bitsPerSample;
    uint16_t extraSize;
};
#pragma pack(pop)
static_assert(sizeof(WaveFormat) == 18, "the wave-format record is 18 bytes");

constexpr uint16_t kFormatPcm = 1;
constexpr uint32_t kMinSampleRate = 100;
constexpr uint32_t kMaxSampleRate = 100000;

// PCM of 1 or 2 channels, 8 or 16 bits, 100..100000 Hz: what the sound device plays.
inline bool IsPlayablePcm(uint16_t tag, uint16_t channels, uint16_t bits, uint32_t rate)
{
    return tag == kFormatPcm && (channels == 1 || channels == 2) && (bits == 8 || bits == 16) &&
           rate >= kMinSampleRate && rate <= kMaxSampleRate;
}

// The same, and the frame size and byte rate agree with it.
inline bool IsPlayablePcm(const WaveFormat& f)
{
    return IsPlayablePcm(f.formatTag, f.channels, f.bitsPerSample, f.samplesPerSec) &&
           f.blockAlign == f.channels * f.bitsPerSample / 8 && f.avgBytesPerSec == f.blockAlign * f.samplesPerSec;
}

} // namespace audio
