/*
 * Decodes Ogg Vorbis from a file or memory into PCM; both ways of opening close the earlier stream
 * and end in Opened, which sets the format and length that reading relies on.
 */
#include "sound/OggDecoder.h"

#include <climits>

int OggDecoder::Open(const char* path)
{
    Close(1);
    return Opened(stream.Open(path ? path : ""));
}

int OggDecoder::OpenMemory(const void* data, size_t size)
{
    Close(1);
    return Opened(stream.OpenMemory(data, size));
}

int OggDecoder::Opened(audio::OggVorbisReader::OpenResult result)
{
    using R = audio::OggVorbisReader::OpenResult;
    if (result == R::CannotOpen)
        return 1;
    if (result != R::Ok)
        return Close(2);
    int channels = stream.Channels();
    int64_t samples = stream.PcmTotal();
    if (channels <= 0 || samples < 0)
        return Close(2);
    MakePcmFormat(format, static_cast<int>(stream.Rate()), channels);
    // A length past what an int holds is the file's claim, not its sound: keep whole frames.
    int64_t frame = 2 * channels;
    // Stereo frames take 4 bytes, so the limit is 2147483644.
    int64_t limit = INT_MAX - INT_MAX % frame;
    // Comparing against the quotient first keeps the product from overflowing.
    totalBytes = static_cast<int>(samples < limit / frame ? samples * frame : limit);
    Rewind();
    return 0;
}

void OggDecoder::Rewind()
{
    bytesRead = 0;
    stream.SeekToStart();
}

int OggDecoder::Read(uint8_t* buffer, int length, int loop)
{
    return ReadLooping(buffer, length, loop, [this](uint8_t* out, int n) {
        long got = stream.Read(out, n);
        // End of stream and a read error both reach ReadLooping as 0 bytes, and neither advances
        // bytesRead.
        if (got <= 0)
            return 0;
        bytesRead += static_cast<int>(got);
        return static_cast<int>(got);
    });
}

int OggDecoder::Close(int code)
{
    stream.Close();
    return code;
}
