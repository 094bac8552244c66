#pragma once
// Where the sound file readers take their bytes from: a file opened through the
// case-insensitive resolver, or a block of memory (tests and fuzzing).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

namespace audio {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to bytes; fewer at the end.
    virtual size_t Read(void* out, size_t bytes) = 0;
    // whence as fseek's; false when the position would be outside 0..Size().
    virtual bool Seek(int64_t offset, int whence) = 0;
    virtual int64_t Tell() const = 0;
    virtual int64_t Size() const = 0;

    // Null when the file cannot be opened; the file is closed with the source.
    static std::unique_ptr<ByteSource> OpenFile(std::string_view path);
    // Reads the caller's memory, which must outlive the source.
    static std::unique_ptr<ByteSource> FromMemory(const void* data, size_t size);
};

} // namespace audio
