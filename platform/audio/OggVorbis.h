#pragma once
// Ogg Vorbis files through libvorbisfile, reading our own resolved file (or memory).
// A stream that fails to open leaves nothing open behind it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace audio {

class ByteSource;

class OggVorbisReader {
public:
    enum class OpenResult { Ok, CannotOpen, NotVorbis };

    OggVorbisReader();
    ~OggVorbisReader();
    OggVorbisReader(const OggVorbisReader&) = delete;
    OggVorbisReader& operator=(const OggVorbisReader&) = delete;

    OpenResult Open(std::string_view path);
    // The memory must outlive the reader's use of it.
    OpenResult OpenMemory(const void* data, size_t size);
    // Clears the decoder state and closes the file.
    void Close();
    bool IsOpen() const;

    // Of the first logical stream.
    int Channels() const;
    long Rate() const;
    // Samples per channel of the first logical stream; negative when it cannot be told.
    int64_t PcmTotal() const;

    // Up to bytes of 16-bit signed little-endian interleaved PCM: the bytes decoded, 0 at the
    // end, negative on a decoding error.
    long Read(void* out, int bytes);
    // Back to the first sample.
    bool SeekToStart();

private:
    OpenResult Start(std::unique_ptr<ByteSource> source);
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace audio
