#pragma once
// A sound decoder turns a sound file into PCM on request: the whole file at once for a short
// sound, or piece by piece for the ring of a streamed one, starting over at the end when
// looping. One thread at a time uses a decoder.
#include "platform/audio/WaveFormat.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class SoundDecoder {
public:
    virtual ~SoundDecoder() = default;
    // 0 opened, 1 the file cannot be opened, 2 the file opened but its stream was refused.
    virtual int Open(const char* path);
    virtual void Rewind() {}
    // Fills length bytes of buffer; returns the bytes of sound decoded (the silence that
    // ends a sound played once is not counted). Lengths are whole frames of the format, as
    // sound buffers and rings always ask: Ogg Vorbis decodes nothing smaller than a frame.
    virtual int Read(uint8_t* buffer, int length, int loop);
    virtual int Close(int code) { return code; }

    audio::WaveFormat format{}; // of the PCM that Read delivers
    int totalBytes = 0;         // of the whole file's PCM
    int bytesRead = 0;          // delivered since the last Rewind

protected:
    // Read's common part: decode(out, n) delivers up to n bytes on from the current position
    // and counts them in bytesRead; 0 ends the data. Loops rather than recursing, however
    // often a short sound wraps; a sound that yields nothing from its start is not rewound
    // again, the rest is silence.
    template <class Decode>
    int ReadLooping(uint8_t* buffer, int length, int loop, Decode decode);
    uint8_t SilenceByte() const { return format.bitsPerSample == 8 ? 0x80 : 0; }
};

// PCM, 16 bits, the given rate and channels.
void MakePcmFormat(audio::WaveFormat& format, int sampleRate, int channels);

// Just after the last "." of path when the text after it is extension in any letter case;
// null when either is missing, path is shorter than extension, has no "." or differs.
const char* CheckFileExtension(const char* path, const char* extension);

// A WavDecoder for "wav", an OggDecoder for "ogg", else none. Not yet opened.
std::unique_ptr<SoundDecoder> CreateSoundDecoder(const char* path);

template <class Decode>
int SoundDecoder::ReadLooping(uint8_t* buffer, int length, int loop, Decode decode)
{
    int delivered = 0;
    while (delivered < length) {
        bool fromStart = bytesRead == 0;
        int got = 0;
        while (delivered < length && bytesRead < totalBytes) {
            int n = decode(buffer + delivered, length - delivered);
            if (n <= 0)
                break;
            delivered += n;
            got += n;
        }
        if (delivered >= length || !loop || (fromStart && got == 0))
            break;
        Rewind();
    }
    for (int i = delivered; i < length; ++i)
        buffer[i] = SilenceByte();
    return delivered;
}
