/*
 * Plays one sound from a device buffer that is either filled whole at load or used as a ring,
 * which Update refills behind the play position. Holding a decoder is what marks a sound as
 * streaming, and playback, cloning and locking branch on it. Play, Pause, Stop and Unload take the
 * sound-list lock for a streaming sound, because the streaming thread works on the same decoder
 * and ring. Load has to succeed before Play can start anything.
 */
#include "sound/DxSound.h"

#include "platform/system/MessageBox.h"
#include "sound/SoundList.h"
#include "sound/SoundSystem.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

// The sound-list lock, taken only for a streaming sound.
class StreamGuard {
public:
    // The choice is made once, here; the lock is then held to the end of the scope. Update leaves
    // a sound without a decoder alone, so a static one needs no lock.
    explicit StreamGuard(const DxSound& sound)
    {
        if (sound.IsStreaming())
            lock_.emplace();
    }

private:
    std::optional<SoundListLock> lock_;
};

} // namespace

DxSound::~DxSound()
{
    SoundListLock lock;
    ReleaseBuffer();
    decoder.reset();
    AllSounds.Remove(this);
}

void DxSound::ReleaseBuffer()
{
    if (buffer)
        buffer->Stop();
    buffer.reset();
    SetFlag(SoundFlagPlaying | SoundFlagStreamActive, false);
}

void DxSound::Load()
{
    if (name.empty() || !SoundDevice)
        return;
    SoundListLock lock;
    ReleaseBuffer();
    decoder.reset();

    std::unique_ptr<SoundDecoder> source = CreateSoundDecoder(name.c_str());
    if (!source || source->Open(name.c_str()) != 0) {
        std::string text = name;
        // A message box waits for the user, and the list lock must not be held that long. The name
        // is captured by copy because the call runs later.
        SoundListLock::AfterUnlock([text] { plat::ShowMessageBox(text.c_str(), "sound file is bad"); });
        return;
    }
    ringPosition = 0;
    // An effect of exactly 1048576 bytes is still static; group 1 streams at any length.
    bool streaming = source->totalBytes > kStaticSoundLimit || Group() == 1;
    audio::BufferDesc desc;
    desc.kind = streaming ? audio::BufferKind::Streaming : audio::BufferKind::Static;
    desc.bytes = static_cast<uint32_t>(streaming ? kStreamRingBytes : source->totalBytes);
    desc.format = source->format;
    buffer = SoundDevice->CreateBuffer(desc);
    if (!buffer)
        return;
    // FillBuffer reads through the member, so the decoder moves in first. A static sound drops it
    // once filled, which makes IsStreaming false.
    decoder = std::move(source);
    if (streaming) {
        FillBuffer(0, kStreamRingBytes);
    } else {
        FillBuffer(0, decoder->totalBytes);
        decoder.reset();
    }
    // A volume set before loading was only stored; this applies it to the new buffer.
    SetVolume(volume);
}

void DxSound::Unload()
{
    StreamGuard lock(*this);
    // The decoder stays, so an unloaded stream still reports IsStreaming; the buffer has to be
    // tested as well.
    ReleaseBuffer();
}

void DxSound::FillBuffer(int offset, int bytes)
{
    if (!buffer || !decoder || bytes <= 0)
        return;
    // A range past the ring's end comes back in two parts: 20000 bytes at offset 120000 are 11072
    // there and 8928 at the start.
    void* region1 = nullptr;
    void* region2 = nullptr;
    uint32_t bytes1 = 0;
    uint32_t bytes2 = 0;
    if (buffer->Lock(static_cast<uint32_t>(offset), static_cast<uint32_t>(bytes), &region1, &bytes1, &region2,
                     &bytes2) != audio::Ok)
        return;
    int loop = HasFlag(SoundFlagLoop) ? 1 : 0;
    auto* first = static_cast<uint8_t*>(region1);
    int got = decoder->Read(first, static_cast<int>(bytes1), loop);
    // Silence is the midpoint 0x80 for unsigned 8-bit samples and 0 for signed ones.
    if (got < static_cast<int>(bytes1))
        std::memset(first + got, decoder->format.bitsPerSample == 8 ? 0x80 : 0, bytes1 - got);
    if (region2 && bytes2)
        decoder->Read(static_cast<uint8_t*>(region2), static_cast<int>(bytes2), loop);
    buffer->Unlock(region1, bytes1, region2, bytes2);
    // Padding counts too; otherwise Update could not see a sound that plays once run past its end.
    ringPosition += bytes;
}

void DxSound::Play(int loop)
{
    StreamGuard lock(*this);
    SetFlag(SoundFlagLoop, loop != 0);
    if (!buffer)
        return;
    // Our device never loses a buffer's contents, so there is nothing to restore here.
    buffer->Play(loop != 0 || IsStreaming());
    SetFlag(SoundFlagPlaying, true);
    if (IsStreaming())
        SetFlag(SoundFlagStreamActive, true);
}

void DxSound::Pause()
{
    StreamGuard lock(*this);
    SetFlag(SoundFlagStreamActive, false);
    if (buffer)
        buffer->Stop();
    SetFlag(SoundFlagPlaying, false);
}

void DxSound::Stop()
{
    StreamGuard lock(*this);
    SetFlag(SoundFlagStreamActive, false);
    if (!buffer)
        return;
    buffer->Stop();
    buffer->SetCurrentPosition(0);
    if (IsStreaming()) {
        // Reset before the refill, which leaves ringPosition at 131072 and so the next write at
        // offset 0. The next Play then starts from the beginning.
        ringPosition = 0;
        decoder->Rewind();
        FillBuffer(0, kStreamRingBytes);
    }
    SetFlag(SoundFlagPlaying, false);
}

void DxSound::SetVolume(float value)
{
    // The stored value excludes the group's factor, so GetVolume returns what was set.
    volume = value;
    if (buffer)
        buffer->SetVolume(VolumeToDecibels(value * GroupVolume[Group()]));
}

void DxSound::SetFrequency(float ratio)
{
    if (!buffer)
        return;
    // The ratio is relative to the format's own rate: 1.5 on 22050 Hz asks for 33075 Hz.
    double hz = std::round(static_cast<double>(ratio) * buffer->Format().samplesPerSec);
    hz = std::clamp(hz, static_cast<double>(audio::kMinFrequency), static_cast<double>(audio::kMaxFrequency));
    buffer->SetFrequency(static_cast<uint32_t>(hz));
}

float DxSound::GetFrequency()
{
    if (!buffer)
        return 0.0f;
    return static_cast<float>(buffer->Frequency()) / static_cast<float>(buffer->Format().samplesPerSec);
}

void DxSound::SetPan(float value)
{
    pan = value;
    if (!buffer)
        return;
    int sign = value > 0.0f ? 1 : value < 0.0f ? -1 : 0;
    // The level is that of the reduced side: 0.5 passes the negated level of volume 0.5, -0.5 the
    // level itself, and 0 passes 0.
    buffer->SetPan(-(sign * VolumeToDecibels(1.0f - std::fabs(value))));
}

Sound* DxSound::Clone()
{
    auto* clone = new DxSound;
    clone->name = name;
    clone->key = key;
    clone->SetGroup(Group());
    clone->volume = volume;
    clone->SetFlag(SoundFlagLoop, HasFlag(SoundFlagLoop));
    // A streaming clone opens the file again, so it has its own decoder and ring position.
    if (IsStreaming())
        clone->Load();
    else if (buffer && SoundDevice)
        clone->buffer = SoundDevice->DuplicateBuffer(*buffer);
    // A source without a buffer (a bad file, no device) gives a silent clone.
    SoundListLock lock;
    // Listed last, when the clone is complete, since the list is shared between threads.
    AllSounds.Add(clone);
    return clone;
}

int DxSound::IsPlaying()
{
    // The device is asked because a static sound reaches its end without any call here that would
    // clear the flag.
    bool playing = buffer && (buffer->Status() & audio::StatusPlaying) != 0;
    SetFlag(SoundFlagPlaying, playing);
    return playing ? 1 : 0;
}

void DxSound::Update()
{
    if (!buffer || !decoder)
        return;
    uint32_t play = 0;
    if (buffer->GetCurrentPosition(&play, nullptr) != audio::Ok)
        return;
    int write = static_cast<int>(ringPosition % kStreamRingBytes);
    // The distance from the write offset to the play position is what has been played and can be
    // refilled. Play at 5000 and write at 120000 give -115000, wrapped to 16072.
    int n = static_cast<int>(play) - write;
    if (n < 0)
        n += kStreamRingBytes;
    // A full lap also looks like 0, so calls must come more often than the ring lasts, about 0.74
    // s for 16-bit stereo at 44100 Hz.
    if (n == 0)
        return;
    FillBuffer(write, n);
    // Everything but the last ring's worth has been played for certain: a sound of 2000000 bytes
    // stops once ringPosition reaches 2131072.
    if (!HasFlag(SoundFlagLoop) && ringPosition - kStreamRingBytes >= decoder->totalBytes)
        Stop();
}
