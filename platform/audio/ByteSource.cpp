/*
 * Gives the sound readers one read, seek and tell interface over two kinds of storage. OpenFile
 * measures a file and hands its handle to a FileSource; FromMemory wraps the caller's block in a
 * MemorySource. Both turn a seek into an absolute position first and refuse one outside the data,
 * leaving the position as it was.
 */
#include "platform/audio/ByteSource.h"

#include "platform/system/Paths.h"

#include <algorithm>
#include <cstring>

namespace audio {

namespace {

class FileSource : public ByteSource {
public:
    FileSource(std::FILE* file, int64_t size) : file_(file), size_(size) {}
    ~FileSource() override { std::fclose(file_); }

    size_t Read(void* out, size_t bytes) override { return std::fread(out, 1, bytes, file_); }

    bool Seek(int64_t offset, int whence) override
    {
        // With a size of 100, offset -10 from SEEK_END gives 90, while offset 1 gives 101 and is
        // refused. An unknown whence counts from the start.
        int64_t base = whence == SEEK_CUR ? Tell() : whence == SEEK_END ? size_ : 0;
        int64_t target = base + offset;
        if (target < 0 || target > size_)
            return false;
        return fseeko(file_, static_cast<off_t>(target), SEEK_SET) == 0;
    }

    int64_t Tell() const override { return ftello(file_); }
    int64_t Size() const override { return size_; }

private:
    std::FILE* file_;
    int64_t size_;
};

class MemorySource : public ByteSource {
public:
    MemorySource(const void* data, size_t size) : data_(static_cast<const uint8_t*>(data)), size_(size) {}

    size_t Read(void* out, size_t bytes) override
    {
        // Seek and Read keep at_ within size_, so the subtraction cannot wrap. At 95 of 100 bytes,
        // a request for 10 gets 5.
        size_t n = std::min(bytes, size_ - at_);
        if (n)
            std::memcpy(out, data_ + at_, n);
        at_ += n;
        return n;
    }

    bool Seek(int64_t offset, int whence) override
    {
        int64_t base = whence == SEEK_CUR ? static_cast<int64_t>(at_) : whence == SEEK_END ? Size() : 0;
        int64_t target = base + offset;
        // A target equal to the size is allowed: it is the end position, where the next read
        // returns 0.
        if (target < 0 || target > Size())
            return false;
        at_ = static_cast<size_t>(target);
        return true;
    }

    int64_t Tell() const override { return static_cast<int64_t>(at_); }
    int64_t Size() const override { return static_cast<int64_t>(size_); }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

} // namespace

std::unique_ptr<ByteSource> ByteSource::OpenFile(std::string_view path)
{
    std::FILE* file = plat::OpenFile(path, "rb");
    if (!file)
        return nullptr;
    int64_t size = -1;
    if (fseeko(file, 0, SEEK_END) == 0)
        size = ftello(file);
    // Measuring left the position at the end, so it goes back to the start. No source owns the
    // handle yet, so a failure has to close it here.
    if (size < 0 || fseeko(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return nullptr;
    }
    return std::make_unique<FileSource>(file, size);
}

std::unique_ptr<ByteSource> ByteSource::FromMemory(const void* data, size_t size)
{
    return std::make_unique<MemorySource>(size ? data : nullptr, size);
}

} // namespace audio
