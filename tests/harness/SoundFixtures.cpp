/*
 * Makes sound input for tests in memory and measures sound that is captured. Integers pass through
 * two little-endian appenders shared by the chunk writer, the format chunk and the PCM byte
 * conversion, so the byte order does not depend on the host. A WAV image grows as one string of
 * chunks and gets its RIFF header only in Build, which leaves the builder unchanged. The onset
 * search slides the amplitude measure over a capture.
 */
#include "harness/SoundFixtures.h"

#include "tools/datagen/vorbis/VorbisEncoder.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace harness {

namespace {

void Put32(std::string& s, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s += static_cast<char>(v >> (8 * i) & 0xFF);
}

void Put16(std::string& s, uint16_t v)
{
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8);
}


} // namespace

std::vector<int16_t> SineTone(int frames, int channels, int rate, double hz, double amplitude)
{
    std::vector<int16_t> pcm(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i) {
        // Full scale is 32767 both ways, so an amplitude of 0.5 peaks near 16384; above 1 the
        // value would leave the int16_t range.
        double v = amplitude * 32767.0 * std::sin(2.0 * std::numbers::pi * hz * i / rate);
        for (int c = 0; c < channels; ++c)
            pcm[static_cast<size_t>(i) * channels + c] = static_cast<int16_t>(std::lround(v));
    }
    return pcm;
}

std::string EncodeOggVorbis(const std::vector<int16_t>& pcm, int channels, int rate, float quality)
{
    std::string out = vorbisenc::EncodeOggVorbis(pcm.size() / static_cast<size_t>(channels), channels, rate, quality, 1,
                                                 [&](size_t frame, int channel) {
                                                     return pcm[frame * static_cast<size_t>(channels) + static_cast<size_t>(channel)] / 32768.0f;
                                                 });
    if (out.empty())
        std::abort();
    return out;
}

WavBuilder& WavBuilder::Format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, int extra)
{
    std::string body;
    uint16_t align = static_cast<uint16_t>(channels * bits / 8);
    Put16(body, tag);
    Put16(body, channels);
    Put32(body, rate);
    Put32(body, align * rate);
    Put16(body, align);
    Put16(body, bits);
    if (extra > 0) {
        // extra counts the two-byte size field itself: 18 writes the number 16 and then 16 zero
        // bytes, while 1 or 2 writes just a zero size.
        Put16(body, static_cast<uint16_t>(extra - 2 > 0 ? extra - 2 : 0));
        body.append(static_cast<size_t>(extra > 2 ? extra - 2 : 0), '\0');
    }
    return Chunk("fmt ", body);
}

WavBuilder& WavBuilder::Chunk(const std::string& id, const std::string& body, int64_t sizeOverride)
{
    chunks_ += id.substr(0, 4);
    Put32(chunks_, static_cast<uint32_t>(sizeOverride >= 0 ? sizeOverride : static_cast<int64_t>(body.size())));
    chunks_ += body;
    // RIFF chunks start at even offsets; the pad byte stays out of the written size, so a 3-byte
    // body says 3 and takes 4.
    if (body.size() & 1)
        chunks_ += '\0';
    return *this;
}

std::string WavBuilder::Build(const std::string& form, int64_t riffSizeOverride) const
{
    std::string out = "RIFF";
    Put32(out, static_cast<uint32_t>(riffSizeOverride >= 0 ? riffSizeOverride
                                                           : static_cast<int64_t>(4 + chunks_.size())));
    out += form.substr(0, 4);
    out += chunks_;
    return out;
}

std::string PcmBytes(const std::vector<int16_t>& pcm)
{
    std::string out;
    out.reserve(pcm.size() * 2);
    for (int16_t s : pcm)
        Put16(out, static_cast<uint16_t>(s));
    return out;
}

std::vector<int16_t> PcmSamples(const std::string& bytes)
{
    std::vector<int16_t> out(bytes.size() / 2);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) | static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
    return out;
}

double ToneAmplitude(const std::vector<int16_t>& stereo, size_t firstFrame, size_t frames, int channel, double hz,
                     int rate)
{
    // Correlating with both cosine and sine makes the result independent of the tone's phase. It
    // is in sample units, up to about 32767, not 0..1.
    double re = 0.0, im = 0.0;
    size_t counted = 0;
    for (size_t i = 0; i < frames && (firstFrame + i) * 2 + channel < stereo.size(); ++i, ++counted) {
        double s = stereo[(firstFrame + i) * 2 + channel];
        double phase = 2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate;
        re += s * std::cos(phase);
        im += s * std::sin(phase);
    }
    return counted ? 2.0 * std::sqrt(re * re + im * im) / static_cast<double>(counted) : 0.0;
}

size_t ToneOnset(const std::vector<int16_t>& stereo, double hz, double amplitude)
{
    const size_t window = 441;
    // The window start moves in steps of 32 frames, so the onset is a multiple of 32. A loud tone
    // can pass while it fills only part of the window, which puts the answer slightly before its
    // real start.
    for (size_t at = 0; (at + window) * 2 <= stereo.size(); at += 32)
        if (ToneAmplitude(stereo, at, window, 0, hz) >= amplitude)
            return at;
    return SIZE_MAX;
}

} // namespace harness
