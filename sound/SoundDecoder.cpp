/*
 * Picks a decoder by the file's extension and holds what the decoders share: the defaults of a
 * decoder that opens nothing and the filling in of a 16-bit PCM format.
 */
#include "sound/SoundDecoder.h"

#include "sound/OggDecoder.h"
#include "sound/WavDecoder.h"

#include <strings.h>

#include <cstring>

int SoundDecoder::Open(const char*) { return 1; }

int SoundDecoder::Read(uint8_t*, int, int) { return 0; }

void MakePcmFormat(audio::WaveFormat& format, int sampleRate, int channels)
{
    format.formatTag = audio::kFormatPcm;
    format.channels = static_cast<uint16_t>(channels);
    format.samplesPerSec = static_cast<uint32_t>(sampleRate);
    format.bitsPerSample = 16;
    // A frame is one 16-bit sample per channel: stereo at 44100 gives 4 bytes a frame and 176400
    // bytes a second.
    format.blockAlign = static_cast<uint16_t>(2 * channels);
    format.avgBytesPerSec = format.blockAlign * format.samplesPerSec;
    format.extraSize = 0;
}

const char* CheckFileExtension(const char* path, const char* extension)
{
    if (!path || !extension || std::strlen(path) < std::strlen(extension))
        return nullptr;
    // The last dot counts, so "a.ogg.wav" is a "wav". The result points into path and lives no
    // longer than it.
    const char* dot = std::strrchr(path, '.');
    if (!dot || ::strcasecmp(dot + 1, extension) != 0)
        return nullptr;
    return dot + 1;
}

std::unique_ptr<SoundDecoder> CreateSoundDecoder(const char* path)
{
    if (CheckFileExtension(path, "wav"))
        return std::make_unique<WavDecoder>();
    if (CheckFileExtension(path, "ogg"))
        return std::make_unique<OggDecoder>();
    return nullptr;
}
