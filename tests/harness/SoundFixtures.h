#pragma once
// Small sound files written by the tests themselves: tones encoded as Ogg Vorbis, RIFF WAVE
// files of any layout (broken ones included), and measures of captured 16-bit output.
#include <cstdint>
#include <string>
#include <vector>

namespace harness {

// Interleaved 16-bit PCM of a sine tone, amplitude 0..1 of full scale.
std::vector<int16_t> SineTone(int frames, int channels, int rate, double hz, double amplitude);

// The tone (or any PCM) as an Ogg Vorbis file image.
std::string EncodeOggVorbis(const std::vector<int16_t>& pcm, int channels, int rate, float quality = 0.5f);

// A RIFF WAVE file image built chunk by chunk, so a test can leave out or damage any part.
class WavBuilder {
public:
    // "fmt " of 16 bytes (more with extra > 0, as some writers do).
    WavBuilder& Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, int extra = 0);
    // Any chunk; sizeOverride replaces the size written in its header.
    WavBuilder& Chunk(const std::string& id, const std::string& body, int64_t sizeOverride = -1);
    WavBuilder& Data(const std::string& bytes, int64_t sizeOverride = -1) { return Chunk("data", bytes, sizeOverride); }
    // "RIFF", its size (or the override) and "WAVE" (or another form) before the chunks.
    std::string Build(const std::string& form = "WAVE", int64_t riffSizeOverride = -1) const;

private:
    std::string chunks_;
};

// The PCM's bytes as they lie in a file (little-endian).
std::string PcmBytes(const std::vector<int16_t>& pcm);
std::vector<int16_t> PcmSamples(const std::string& bytes);

// Amplitude of the tone at hz in channel c of interleaved stereo samples [first, first + frames).
double ToneAmplitude(const std::vector<int16_t>& stereo, size_t firstFrame, size_t frames, int channel, double hz,
                     int rate = 44100);

// The first frame from which a 10 ms window of the tone at hz holds at least amplitude in the
// left channel; SIZE_MAX when none does.
size_t ToneOnset(const std::vector<int16_t>& stereo, double hz, double amplitude);

} // namespace harness
