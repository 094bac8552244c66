/*
 * Finds the format and the samples in a RIFF WAVE source, then serves the samples as a plain byte
 * stream. Parse walks the chunks, checks the format and ends with Rewind, so that reading starts
 * at the first sample. Read counts what it has handed out and stops at the end of the data chunk,
 * not of the file. Rewind resets that count together with the source position, and a failed parse
 * closes the reader.
 */
#include "platform/audio/RiffWave.h"

#include <algorithm>
#include <cstring>

namespace audio {

namespace {

// The top byte is widened to unsigned before its shift, because 0x80 << 24 does not fit a signed
// int.
uint32_t U32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

} // namespace

RiffWaveReader::OpenResult RiffWaveReader::Open(std::string_view path)
{
    Close();
    source_ = ByteSource::OpenFile(path);
    if (!source_)
        return OpenResult::CannotOpen;
    return Parse();
}

RiffWaveReader::OpenResult RiffWaveReader::OpenMemory(const void* data, size_t size)
{
    Close();
    source_ = ByteSource::FromMemory(data, size);
    return Parse();
}

RiffWaveReader::OpenResult RiffWaveReader::Parse()
{
    const int64_t fileSize = source_->Size();
    uint8_t header[12];
    if (source_->Read(header, 12) != 12 || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0) {
        Close();
        return OpenResult::BadFile;
    }
    // The RIFF size leaves out the 8 bytes before it, hence the addition. A size larger than the
    // file is cut to the file's length.
    const int64_t riffEnd = std::min<int64_t>(8 + static_cast<int64_t>(U32(header + 4)), fileSize);

    bool haveFormat = false;
    bool haveData = false;
    uint8_t fmt[16];
    int64_t at = 12;
    // The two chunks may come in either order, and others are skipped. The walk ends once both are
    // found or no full 8-byte chunk header fits.
    while (!(haveFormat && haveData) && at + 8 <= riffEnd) {
        uint8_t chunk[8];
        if (!source_->Seek(at, SEEK_SET) || source_->Read(chunk, 8) != 8)
            break;
        const int64_t size = U32(chunk + 4);
        const int64_t body = at + 8;
        // A chunk may claim more than the file holds: 1000 bytes claimed with 600 left counts as
        // 600, so a cut-off data chunk still plays.
        const int64_t present = std::min(size, fileSize - body);
        if (!haveFormat && std::memcmp(chunk, "fmt ", 4) == 0) {
            if (present < 16 || source_->Read(fmt, 16) != 16)
                break;
            haveFormat = true;
        } else if (!haveData && std::memcmp(chunk, "data", 4) == 0) {
            dataStart_ = body;
            dataSize_ = static_cast<uint32_t>(present);
            haveData = true;
        }
        // Chunks are padded to an even length: a body at 20 with size 5 puts the next chunk at 26.
        // The declared size is used, so a cut-off chunk ends the walk.
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) {
        Close();
        return OpenResult::BadFile;
    }

    format_ = {};
    format_.formatTag = U16(fmt);
    format_.channels = U16(fmt + 2);
    format_.samplesPerSec = U32(fmt + 4);
    format_.bitsPerSample = U16(fmt + 14);
    if (!IsPlayablePcm(format_.formatTag, format_.channels, format_.bitsPerSample, format_.samplesPerSec)) {
        Close();
        return OpenResult::BadFile;
    }
    // The frame size and byte rate are worked out here instead of being read from the file: 2
    // channels of 16 bits make 4 bytes.
    format_.blockAlign = static_cast<uint16_t>(format_.channels * format_.bitsPerSample / 8);
    format_.avgBytesPerSec = format_.blockAlign * format_.samplesPerSec;
    // A part frame at the end would shift every frame after a loop or a ring's wrap.
    dataSize_ -= dataSize_ % format_.blockAlign;
    if (!Rewind()) {
        Close();
        return OpenResult::BadFile;
    }
    return OpenResult::Ok;
}

bool RiffWaveReader::Rewind()
{
    dataRead_ = 0;
    return source_ && source_->Seek(dataStart_, SEEK_SET);
}

size_t RiffWaveReader::Read(void* out, size_t bytes)
{
    if (!source_)
        return 0;
    size_t n = source_->Read(out, std::min<size_t>(bytes, dataSize_ - dataRead_));
    // Counts the bytes actually obtained, so a short read does not use up data that was never
    // delivered.
    dataRead_ += static_cast<uint32_t>(n);
    return n;
}

} // namespace audio
