#pragma once
// RIFF WAVE files: the "RIFF" chunk of form "WAVE", its "fmt " chunk (at least 16 bytes)
// and its "data" chunk, found by walking the chunks (an odd-sized chunk carries a pad byte).
// Anything else is refused, and so is any format the sound device cannot play.
#include "platform/audio/ByteSource.h"
#include "platform/audio/WaveFormat.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace audio {

class RiffWaveReader {
public:
    enum class OpenResult { Ok, CannotOpen, BadFile };

    OpenResult Open(std::string_view path);
    // The memory must outlive the reader's use of it.
    OpenResult OpenMemory(const void* data, size_t size);
    void Close() { source_.reset(); }
    bool IsOpen() const { return source_ != nullptr; }

    // The file's own format, its frame size and byte rate taken from its channels, bits and rate.
    const WaveFormat& Format() const { return format_; }
    // The data chunk's size, clipped to what the file holds.
    uint32_t DataSize() const { return dataSize_; }

    // Back to the start of the data.
    bool Rewind();
    // Reads on from the current position, at most what remains of the data.
    size_t Read(void* out, size_t bytes);

private:
    OpenResult Parse();

    std::unique_ptr<ByteSource> source_;
    WaveFormat format_{};
    int64_t dataStart_ = 0;
    uint32_t dataSize_ = 0;
    uint32_t dataRead_ = 0;
};

} // namespace audio
