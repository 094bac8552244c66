#pragma once
// Ogg Vorbis files: 16-bit signed little-endian PCM with the channels and rate of the file's
// first logical stream.
#include "platform/audio/OggVorbis.h"
#include "sound/SoundDecoder.h"

class OggDecoder : public SoundDecoder {
public:
    ~OggDecoder() override { Close(0); }
    int Open(const char* path) override;
    void Rewind() override;
    int Read(uint8_t* buffer, int length, int loop) override;
    int Close(int code) override;

    // As Open, from a file image in memory, which must outlive the decoder's use of it.
    int OpenMemory(const void* data, size_t size);

private:
    int Opened(audio::OggVorbisReader::OpenResult result);

    audio::OggVorbisReader stream; // the decoder state and the file it reads
};
