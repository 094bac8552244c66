#pragma once
// Ogg Vorbis encoding with libvorbisenc: the generator's sounds and the tests' own fixtures.
// A fixed stream serial number makes the bytes the same on every run.
#include <cstddef>
#include <functional>
#include <string>

namespace vorbisenc {

// sample(frame, channel) gives the PCM in -1..1. Empty when the encoder refuses the settings.
std::string EncodeOggVorbis(size_t frames, int channels, int rate, float quality, int serial,
                            const std::function<float(size_t frame, int channel)>& sample);

} // namespace vorbisenc
