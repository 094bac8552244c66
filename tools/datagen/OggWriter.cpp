/*
 * Encodes a track as two-channel Ogg Vorbis, with a callback that hands the encoder one sample at
 * a time by frame and channel.
 */
#include "tools/datagen/OggWriter.h"

#include "tools/datagen/vorbis/VorbisEncoder.h"

#include <cstdio>
#include <cstdlib>

namespace datagen {

std::string EncodeOgg(const Track& track, float quality, int serial)
{
    std::string out = vorbisenc::EncodeOggVorbis(track.Samples(), 2, track.Rate(), quality, serial,
                                                 [&](size_t frame, int channel) {
                                                     return channel == 0 ? track.Left()[frame] : track.Right()[frame];
                                                 });
    // Empty output means failure and ends the process, so callers never receive an empty string.
    if (out.empty()) {
        std::fprintf(stderr, "datagen: the Vorbis encoder refused its settings\n");
        std::exit(1);
    }
    return out;
}

} // namespace datagen
