/*
 * Serves the PCM data of a WAVE file through the common looping read. Both ways of opening close
 * the previous file first and meet in Opened, which takes over the format and rewinds.
 */
#include "sound/WavDecoder.h"

#include <algorithm>
#include <climits>

int WavDecoder::Open(const char* path)
{
    Close(1);
    return Opened(file.Open(path ? path : ""));
}

int WavDecoder::OpenMemory(const void* data, size_t size)
{
    Close(1);
    return Opened(file.OpenMemory(data, size));
}

int WavDecoder::Opened(audio::RiffWaveReader::OpenResult result)
{
    using R = audio::RiffWaveReader::OpenResult;
    if (result == R::CannotOpen)
        return 1;
    if (result != R::Ok)
        return Close(2);
    format = file.Format();
    Rewind();
    return 0;
}

void WavDecoder::Rewind()
{
    file.Rewind();
    // The chunk size is unsigned 32-bit while the counters are int, so a larger size is cut to
    // INT_MAX.
    totalBytes = static_cast<int>(std::min<uint32_t>(file.DataSize(), INT_MAX));
    bytesRead = 0;
}

int WavDecoder::Read(uint8_t* buffer, int length, int loop)
{
    return ReadLooping(buffer, length, loop, [this](uint8_t* out, int n) {
        // Without a loop, 1500 bytes asked of a 1000-byte sound give 1000 and 500 of silence; with
        // one, the second 500 come from the start.
        int got = static_cast<int>(file.Read(out, static_cast<size_t>(std::min(n, totalBytes - bytesRead))));
        bytesRead += got;
        return got;
    });
}

int WavDecoder::Close(int code)
{
    file.Close();
    return code;
}
