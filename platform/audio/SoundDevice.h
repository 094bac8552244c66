#pragma once
// The sound device: one output of 44100 Hz stereo 16-bit, fed by our own mixer from any
// number of secondary buffers of PCM. Volumes are in hundredths of a decibel, as the game
// holds them. Without an output (no sound card, no audio server) the device cannot be
// created, and the game stays silent.
#include "platform/audio/WaveFormat.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace audio {

// Results, as the game tests them: 0 is success.
enum Result : int32_t {
    Ok = 0,
    Fail = -1,
    InvalidParam = -2,
    OutOfMemory = -3,
};

constexpr uint32_t kOutputRate = 44100;
constexpr uint32_t kOutputChannels = 2;

constexpr int32_t kVolumeMin = -10000; // silence
constexpr int32_t kVolumeMax = 0;
constexpr int32_t kPanLeft = -10000;   // the right channel silent
constexpr int32_t kPanCenter = 0;
constexpr int32_t kPanRight = 10000;   // the left channel silent
constexpr uint32_t kFrequencyOriginal = 0; // the buffer's own rate
constexpr uint32_t kMinFrequency = kMinSampleRate;
constexpr uint32_t kMaxFrequency = kMaxSampleRate;
constexpr uint32_t kMaxBufferBytes = 0x0FFFFFFF;

// Kept for the caller's sake; both kinds mix alike. A streaming buffer is a ring its owner
// refills behind the play cursor.
enum class BufferKind { Static, Streaming };

struct BufferDesc {
    BufferKind kind = BufferKind::Static;
    uint32_t bytes = 0;
    WaveFormat format{};
};

enum BufferStatus : uint32_t {
    StatusPlaying = 1,
    StatusLooping = 4,
};

class Device;
struct Mixer;
struct Voice;

// A secondary buffer. Its data may be shared with duplicates; its cursor, state, volume,
// pan and frequency are its own.
class Buffer {
public:
    ~Buffer();
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    // Locks bytes from offset: the range comes back as two regions when it wraps past the
    // end (the second then starts at offset 0; otherwise it is null with size 0). The
    // regions hold the current contents; what is written goes into the buffer at Unlock,
    // given the same regions and the sizes actually written. One lock at a time.
    Result Lock(uint32_t offset, uint32_t bytes, void** region1, uint32_t* bytes1, void** region2,
                uint32_t* bytes2);
    Result Unlock(void* region1, uint32_t bytes1, void* region2, uint32_t bytes2);

    // Plays from the current position; once, it stops at its end (the position then goes back
    // to 0); looping, it runs until stopped.
    Result Play(bool looping);
    // Pauses where it is.
    Result Stop();
    Result SetCurrentPosition(uint32_t playCursor);
    // The play cursor is the byte of the next frame the mixer will consume. The mixer reads
    // the data only while it mixes, so everything but that frame may be written: the write
    // cursor equals the play cursor.
    Result GetCurrentPosition(uint32_t* playCursor, uint32_t* writeCursor) const;
    uint32_t Status() const;

    Result SetVolume(int32_t hundredthsOfDb); // -10000..0
    int32_t Volume() const;
    Result SetPan(int32_t pan);               // -10000..10000
    int32_t Pan() const;
    Result SetFrequency(uint32_t hz);          // 100..100000, or 0 for the buffer's own rate
    uint32_t Frequency() const;                // the rate in use

    uint32_t Size() const;
    const WaveFormat& Format() const;
    BufferKind Kind() const;

private:
    friend class Device;
    Buffer(std::shared_ptr<Mixer> mixer, std::unique_ptr<Voice> voice);
    std::shared_ptr<Mixer> mixer_;
    std::unique_ptr<Voice> voice_;
    std::vector<uint8_t> staging_;
    uint32_t lockOffset_ = 0;
    uint32_t lockBytes_ = 0;
    bool locked_ = false;
    bool filled_ = false; // unlocked once
    bool refills_ = false; // locked again after that: a stream, whose staging is kept
};

class SoundOutput;

class Device {
public:
    // Opens the system's output; null when no output device can be opened.
    static std::unique_ptr<Device> Create();
    // A device with no output at all: only Mix moves its buffers (tests pump it by hand).
    static std::unique_ptr<Device> CreateManual();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Null (and the reason in result) for a format other than PCM 1-2 channels, 8/16 bits,
    // 100..100000 Hz, or a size below one frame or above kMaxBufferBytes. A new buffer is
    // silent (zeros), stopped at 0, at full volume, centred, at its own rate.
    std::unique_ptr<Buffer> CreateBuffer(const BufferDesc& desc, Result* result = nullptr);
    // A second buffer on the same data, stopped at 0, with the source's volume, pan and
    // frequency to start with.
    std::unique_ptr<Buffer> DuplicateBuffer(const Buffer& source);

    // Mixes the next frames of every playing buffer into out (interleaved stereo, 16-bit),
    // moving their cursors; the output's own thread calls the same.
    void Mix(int16_t* out, uint32_t frames);
    uint64_t FramesMixed() const;
    bool HasOutput() const { return output_ != nullptr; }

private:
    Device();
    std::shared_ptr<Mixer> mixer_;
    std::unique_ptr<SoundOutput> output_;
};

// Gain of a volume in hundredths of a decibel: 10^(v / 2000); -10000 and below is silence.
float GainOfVolume(int32_t hundredthsOfDb);

} // namespace audio
