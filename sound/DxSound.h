#pragma once
// A sound played through the sound device. Decoded PCM of at most 1 MiB of an effect goes
// once into a static buffer; a longer sound, and any music, plays from a 128 KiB ring that
// the streaming thread refills from the sound's decoder while it plays.
#include "platform/audio/SoundDevice.h"
#include "sound/Sound.h"
#include "sound/SoundDecoder.h"

#include <memory>

constexpr int kStaticSoundLimit = 0x100000;
constexpr int kStreamRingBytes = 0x20000;

class DxSound : public Sound {
public:
    DxSound() = default;
    ~DxSound() override;

    void Load() override;
    void Unload() override;
    void Play(int loop) override;
    void Pause() override;
    void Stop() override;
    void SetVolume(float value) override;
    void SetFrequency(float ratio) override;
    void SetPan(float value) override;
    Sound* Clone() override;
    float GetFrequency() override;
    float GetVolume() override { return volume; }
    float GetPan() override { return pan; }
    int IsPlaying() override;
    void Update() override;

    // Locks [offset, offset + bytes) of the buffer, which may wrap, and has the decoder fill it.
    void FillBuffer(int offset, int bytes);
    bool IsStreaming() const { return decoder != nullptr; }

    std::unique_ptr<audio::Buffer> buffer; // none while not loaded
    std::unique_ptr<SoundDecoder> decoder; // kept by a streaming sound only
    // Bytes placed into the ring since the last rewind, sound and silence alike. Music
    // loops for hours: 64 bits.
    int64_t ringPosition = 0;

private:
    void ReleaseBuffer();
};
