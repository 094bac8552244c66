// Ogg Vorbis files from memory through the Ogg decoder: open, read on (looping), rewind.
#include "sound/OggDecoder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OggDecoder decoder;
    if (decoder.OpenMemory(data, size) != 0)
        return 0;
    // Whole frames of at most 255 channels, as rings and buffers ask.
    const int frame = decoder.format.blockAlign;
    std::vector<uint8_t> piece(static_cast<size_t>(frame) * 4096);
    int decoded = 0;
    for (int i = 0; i < 8 && decoded < (1 << 20); ++i)
        decoded += decoder.Read(piece.data(), frame * (64 + i * 500), 1);
    decoder.Rewind();
    decoder.Read(piece.data(), static_cast<int>(piece.size()), 0);
    return 0;
}
