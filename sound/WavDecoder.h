#pragma once
// RIFF WAVE files of PCM: the file's own format and its "data" chunk.
#include "platform/audio/RiffWave.h"
#include "sound/SoundDecoder.h"

class WavDecoder : public SoundDecoder {
public:
    ~WavDecoder() override { Close(0); }
    // A file without proper "fmt " and "data" chunks, or in a format the device cannot play,
    // is refused (2).
    int Open(const char* path) override;
    void Rewind() override;
    int Read(uint8_t* buffer, int length, int loop) override;
    int Close(int code) override;

    // As Open, from a file image in memory, which must outlive the decoder's use of it.
    int OpenMemory(const void* data, size_t size);

private:
    int Opened(audio::RiffWaveReader::OpenResult result);

    audio::RiffWaveReader file;
};
