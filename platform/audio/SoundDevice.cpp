/*
 * Implements sound buffers and the device that makes them, on top of one shared mixer. Each buffer
 * owns a voice and registers a plain pointer to it with the mixer for as long as the buffer lives.
 * Sample data goes in through Lock and Unlock by way of a staging copy, while the other calls
 * change or read the voice directly. The mixer's lock guards what the mixing also touches; the
 * buffer's own locking fields lie outside it, so a Lock and Unlock pair must not overlap with
 * another thread's on the same buffer.
 */
#include "platform/audio/SoundDevice.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundOutput.h"
#include "platform/audio/TestHooks.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>

namespace audio {

namespace {
std::atomic<test::DeviceMode> g_mode{test::DeviceMode::System};
} // namespace

// Create reads the mode once, so a change affects only devices created afterwards.
void test::SetDeviceMode(DeviceMode mode) { g_mode = mode; }

// --- Buffer ---

Buffer::Buffer(std::shared_ptr<Mixer> mixer, std::unique_ptr<Voice> voice)
    : mixer_(std::move(mixer)), voice_(std::move(voice))
{
    std::lock_guard<std::mutex> guard(mixer_->lock);
    mixer_->voices.push_back(voice_.get());
}

// The voice leaves the mixer's list under the lock and is freed only after this body, so mixing
// never meets a dangling pointer.
Buffer::~Buffer()
{
    std::lock_guard<std::mutex> guard(mixer_->lock);
    auto& v = mixer_->voices;
    v.erase(std::remove(v.begin(), v.end(), voice_.get()), v.end());
}

// Hands out a private copy of the region instead of the live samples, so the mixer can go on
// playing while the caller writes. The copy starts with the present contents, so bytes the caller
// leaves alone keep their value.
Result Buffer::Lock(uint32_t offset, uint32_t bytes, void** region1, uint32_t* bytes1, void** region2,
                    uint32_t* bytes2)
{
    if (!region1 || !bytes1)
        return InvalidParam;
    const uint32_t size = voice_->bytes;
    if (locked_ || offset >= size || bytes == 0 || bytes > size)
        return InvalidParam;
    // The region wraps at the end of the buffer: with size 1000, offset 900 and 300 bytes, first
    // is 100 and second is 200, taken from the start. A caller whose region wraps must accept both
    // parts.
    uint32_t first = std::min(bytes, size - offset);
    uint32_t second = bytes - first;
    if (second > 0 && (!region2 || !bytes2))
        return InvalidParam;
    // A lock after a completed fill marks the buffer as a stream for good, which makes Unlock keep
    // the staging memory.
    refills_ = refills_ || filled_;
    staging_.resize(bytes);
    {
        std::lock_guard<std::mutex> guard(mixer_->lock);
        const uint8_t* data = voice_->data->data();
        std::memcpy(staging_.data(), data + offset, first);
        if (second)
            std::memcpy(staging_.data() + first, data, second);
    }
    *region1 = staging_.data();
    *bytes1 = first;
    if (region2)
        *region2 = second ? staging_.data() + first : nullptr;
    if (bytes2)
        *bytes2 = second;
    lockOffset_ = offset;
    lockBytes_ = bytes;
    locked_ = true;
    return Ok;
}

// Only the byte counts passed here are copied back, and they may be smaller than what was locked.
// Pointers or sizes that do not match the lock are refused, and the buffer then stays locked.
Result Buffer::Unlock(void* region1, uint32_t bytes1, void* region2, uint32_t bytes2)
{
    if (!locked_)
        return InvalidParam;
    const uint32_t size = voice_->bytes;
    uint32_t first = std::min(lockBytes_, size - lockOffset_);
    uint32_t second = lockBytes_ - first;
    if (region1 != staging_.data() || bytes1 > first || (bytes2 > 0 && region2 != staging_.data() + first) ||
        bytes2 > second)
        return InvalidParam;
    {
        std::lock_guard<std::mutex> guard(mixer_->lock);
        // Duplicates share this data, so they play the new samples too.
        uint8_t* data = voice_->data->data();
        std::memcpy(data + lockOffset_, staging_.data(), bytes1);
        if (bytes2)
            std::memcpy(data, staging_.data() + first, bytes2);
    }
    locked_ = false;
    filled_ = true;
    // A buffer filled once (a sound effect) gives back what its fill took; a stream keeps it
    // for the next refill.
    if (!refills_)
        std::vector<uint8_t>().swap(staging_);
    return Ok;
}

// The position is left alone: playing resumes where Stop left it, and on a buffer already playing
// only the looping flag can change.
Result Buffer::Play(bool looping)
{
    std::lock_guard<std::mutex> guard(mixer_->lock);
    voice_->looping = looping;
    voice_->playing = true;
    return Ok;
}

Result Buffer::Stop()
{
    std::lock_guard<std::mutex> guard(mixer_->lock);
    voice_->playing = false;
    return Ok;
}

Result Buffer::SetCurrentPosition(uint32_t playCursor)
{
    std::lock_guard<std::mutex> guard(mixer_->lock);
    // Rounds down to a whole frame: with 4-byte frames, cursor 10 gives frame 2, which reads back
    // as byte 8. The upper 32 bits of the position hold the frame, and the shift clears the
    // fraction.
    uint32_t frame = playCursor / voice_->format.blockAlign;
    if (frame >= voice_->frames)
        return InvalidParam;
    voice_->position = static_cast<uint64_t>(frame) << 32;
    return Ok;
}

Result Buffer::GetCurrentPosition(uint32_t* playCursor, uint32_t* writeCursor) const
{
    std::lock_guard<std::mutex> guard(mixer_->lock);
    uint32_t at = static_cast<uint32_t>(voice_->position >> 32) * voice_->format.blockAlign;
    if (playCursor)
        *playCursor = at;
    // Both cursors get the same value; there is no gap between them as a write-ahead margin.
    if (writeCursor)
        *writeCursor = at;
    return Ok;
}

uint32_t Buffer::Status() const
{
    std::lock_guard<std::mutex> guard(mixer_->lock);
    uint32_t status = 0;
    // Looping is reported only while playing, even though the flag itself outlives Stop.
    if (voice_->playing)
        status |= StatusPlaying | (voice_->looping ? uint32_t{StatusLooping} : 0u);
    return status;
}

Result Buffer::SetVolume(int32_t hundredthsOfDb)
{
    if (hundredthsOfDb < kVolumeMin || hundredthsOfDb > kVolumeMax)
        return InvalidParam;
    std::lock_guard<std::mutex> guard(mixer_->lock);
    voice_->volume = hundredthsOfDb;
    // Recomputed under the same lock, so the mixer never sees a new volume with the old gains.
    voice_->UpdateGains();
    return Ok;
}

int32_t Buffer::Volume() const
{
    std::lock_guard<std::mutex> guard(mixer_->lock);
    return voice_->volume;
}

Result Buffer::SetPan(int32_t pan)
{
    if (pan < kPanLeft || pan > kPanRight)
        return InvalidParam;
    std::lock_guard<std::mutex> guard(mixer_->lock);
    voice_->pan = pan;
    voice_->UpdateGains();
    return Ok;
}

int32_t Buffer::Pan() const
{
    std::lock_guard<std::mutex> guard(mixer_->lock);
    return voice_->pan;
}

Result Buffer::SetFrequency(uint32_t hz)
{
    // kFrequencyOriginal is let through ahead of the range test; it selects the format's own rate,
    // which Frequency then returns.
    if (hz != kFrequencyOriginal && (hz < kMinFrequency || hz > kMaxFrequency))
        return InvalidParam;
    std::lock_guard<std::mutex> guard(mixer_->lock);
    voice_->frequency = hz;
    return Ok;
}

uint32_t Buffer::Frequency() const
{
    std::lock_guard<std::mutex> guard(mixer_->lock);
    return voice_->Rate();
}

// These three need no lock: the values are set before the voice joins the mixer, and no buffer
// method changes them.
uint32_t Buffer::Size() const { return voice_->bytes; }
const WaveFormat& Buffer::Format() const { return voice_->format; }
BufferKind Buffer::Kind() const { return voice_->kind; }

// --- Device ---

Device::Device() : mixer_(std::make_shared<Mixer>()) {}

// The output goes first, before the device gives up its hold on the mixer. Buffers hold the mixer
// as well, so they may outlive the device.
Device::~Device() { output_.reset(); }

// Null means no sound, either by the chosen mode or because the output failed to open. In manual
// mode the device has no output, and samples come only from calls to Mix.
std::unique_ptr<Device> Device::Create()
{
    test::DeviceMode mode = g_mode;
    if (mode == test::DeviceMode::Unavailable)
        return nullptr;
    std::unique_ptr<Device> device(new Device);
    if (mode == test::DeviceMode::Manual)
        return device;
    std::string error;
    device->output_ = SoundOutput::Open(device->mixer_, error);
    if (!device->output_) {
        std::fprintf(stderr, "Orvanel: no sound output (%s); playing silent\n", error.c_str());
        return nullptr;
    }
    return device;
}

std::unique_ptr<Device> Device::CreateManual() { return std::unique_ptr<Device>(new Device); }

std::unique_ptr<Buffer> Device::CreateBuffer(const BufferDesc& desc, Result* result)
{
    Result dummy;
    Result& r = result ? *result : dummy;
    // At least one whole frame is required, so a voice never has zero frames.
    if (!IsPlayablePcm(desc.format) || desc.bytes < desc.format.blockAlign || desc.bytes > kMaxBufferBytes) {
        r = InvalidParam;
        return nullptr;
    }
    auto voice = std::make_unique<Voice>();
    voice->data = std::make_shared<std::vector<uint8_t>>();
    try {
        // Silence is 0x80 in 8-bit PCM, which is unsigned, and 0 in 16-bit PCM.
        voice->data->assign(desc.bytes, desc.format.bitsPerSample == 8 ? 0x80 : 0);
    } catch (const std::bad_alloc&) {
        r = OutOfMemory;
        return nullptr;
    }
    voice->format = desc.format;
    voice->format.extraSize = 0;
    voice->kind = desc.kind;
    voice->bytes = desc.bytes;
    // A trailing partial frame is not counted: 10 bytes of 4-byte frames make 2 frames, though
    // Size still reports 10.
    voice->frames = desc.bytes / desc.format.blockAlign;
    voice->UpdateGains();
    r = Ok;
    return std::unique_ptr<Buffer>(new Buffer(mixer_, std::move(voice)));
}

// The copy shares the samples and keeps volume, pan and frequency, but starts stopped at frame 0.
std::unique_ptr<Buffer> Device::DuplicateBuffer(const Buffer& source)
{
    auto voice = std::make_unique<Voice>();
    {
        // The scope must end before the new Buffer is built, because its constructor takes this
        // same non-recursive mutex.
        std::lock_guard<std::mutex> guard(source.mixer_->lock);
        *voice = *source.voice_;
    }
    voice->position = 0;
    voice->playing = false;
    voice->looping = false;
    // Joins the source's mixer, not this device's, because that mixer's lock guards the shared
    // samples.
    return std::unique_ptr<Buffer>(new Buffer(source.mixer_, std::move(voice)));
}

void Device::Mix(int16_t* out, uint32_t frames) { mixer_->Mix(out, frames); }

uint64_t Device::FramesMixed() const
{
    std::lock_guard<std::mutex> guard(mixer_->lock);
    return mixer_->framesMixed;
}

} // namespace audio
