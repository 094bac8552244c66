/*
 * Adapts libvorbisfile to ByteSource, so that decoding works the same on a file or a memory block.
 * Both opens close the previous stream and pass a source to Start, which keeps the State only if
 * the library accepts the stream. The queries, Read and SeekToStart test state_ first, so a closed
 * reader answers 0, -1 or false without reaching the library.
 */
#include "platform/audio/OggVorbis.h"

#include "platform/audio/ByteSource.h"

#include <vorbis/vorbisfile.h>

namespace audio {

// The library keeps a raw pointer to the source, so the decoder and its source are held together
// and share one lifetime.
struct OggVorbisReader::State {
    OggVorbis_File file{};
    std::unique_ptr<ByteSource> source;
};

namespace {

size_t ReadCallback(void* out, size_t size, size_t count, void* source)
{
    if (size == 0)
        return 0;
    // The library expects whole items, as from fread: 10 bytes read with an item size of 4 count
    // as 2.
    return static_cast<ByteSource*>(source)->Read(out, size * count) / size;
}

int SeekCallback(void* source, ogg_int64_t offset, int whence)
{
    // The library expects fseek's results, 0 for success and -1 for failure, not a bool.
    return static_cast<ByteSource*>(source)->Seek(offset, whence) ? 0 : -1;
}

long TellCallback(void* source) { return static_cast<long>(static_cast<ByteSource*>(source)->Tell()); }

// No close callback: the source belongs to the reader, which closes it whether or not the
// stream opened.
const ov_callbacks kCallbacks = {ReadCallback, SeekCallback, nullptr, TellCallback};

} // namespace

OggVorbisReader::OggVorbisReader() = default;
OggVorbisReader::~OggVorbisReader() { Close(); }

OggVorbisReader::OpenResult OggVorbisReader::Open(std::string_view path)
{
    Close();
    std::unique_ptr<ByteSource> source = ByteSource::OpenFile(path);
    if (!source)
        return OpenResult::CannotOpen;
    return Start(std::move(source));
}

OggVorbisReader::OpenResult OggVorbisReader::OpenMemory(const void* data, size_t size)
{
    Close();
    return Start(ByteSource::FromMemory(data, size));
}

OggVorbisReader::OpenResult OggVorbisReader::Start(std::unique_ptr<ByteSource> source)
{
    auto state = std::make_unique<State>();
    state->source = std::move(source);
    if (ov_open_callbacks(state->source.get(), &state->file, nullptr, 0, kCallbacks) != 0)
        return OpenResult::NotVorbis; // a failed open clears its own state; the file closes with state
    // Moving the pointer leaves the State at the same address, so the opened decoder is not
    // relocated.
    state_ = std::move(state);
    return OpenResult::Ok;
}

void OggVorbisReader::Close()
{
    if (!state_)
        return;
    // ov_clear frees the decoder's own memory, which destroying State would not do. It has no
    // close callback, so the source is closed by the reset that follows.
    ov_clear(&state_->file);
    state_.reset();
}

bool OggVorbisReader::IsOpen() const { return state_ != nullptr; }

int OggVorbisReader::Channels() const
{
    vorbis_info* info = state_ ? ov_info(&state_->file, 0) : nullptr;
    return info ? info->channels : 0;
}

long OggVorbisReader::Rate() const
{
    vorbis_info* info = state_ ? ov_info(&state_->file, 0) : nullptr;
    return info ? info->rate : 0;
}

int64_t OggVorbisReader::PcmTotal() const { return state_ ? ov_pcm_total(&state_->file, 0) : -1; }

long OggVorbisReader::Read(void* out, int bytes)
{
    if (!state_)
        return -1;
    int bitstream = 0;
    // The arguments ask for little-endian, 2-byte, signed samples. One call may return fewer bytes
    // than requested before the end, so a caller filling a buffer has to loop.
    return ov_read(&state_->file, static_cast<char*>(out), bytes, 0, 2, 1, &bitstream);
}

bool OggVorbisReader::SeekToStart() { return state_ && ov_pcm_seek(&state_->file, 0) == 0; }

} // namespace audio
