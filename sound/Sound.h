#pragma once
// A sound of the game: one file, played, stopped and restarted, in one of the two volume
// groups. The base class is silent; DxSound plays through the sound device.
#include <atomic>
#include <cstdint>
#include <string>

enum SoundFlag : uint32_t {
    SoundFlagPlaying = 1u << 0,
    SoundFlagLoop = 1u << 1,
    SoundFlagGroupShift = 3,
    SoundFlagGroupMask = 3u << SoundFlagGroupShift, // 0 effects, 1 music
    SoundFlagStreamActive = 1u << 5,                // the streaming thread refills it
};

class Sound {
public:
    Sound() = default;
    virtual ~Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    virtual void Load() {}
    virtual void Unload() {}
    virtual void Play(int loop) { (void)loop; }
    virtual void Pause() {}
    virtual void Stop() {}
    virtual void SetVolume(float value) { (void)value; }
    virtual void SetFrequency(float ratio) { (void)ratio; }
    virtual void SetPan(float value) { (void)value; }
    virtual Sound* Clone() { return this; }
    virtual float GetFrequency() { return 0.0f; }
    virtual float GetVolume() { return volume; }
    virtual float GetPan() { return pan; }
    virtual int IsPlaying() { return 0; }
    virtual void Update() {}

    int Group() const { return static_cast<int>((flags.load() & SoundFlagGroupMask) >> SoundFlagGroupShift); }
    void SetGroup(int group);
    bool HasFlag(uint32_t flag) const { return (flags.load() & flag) != 0; }
    void SetFlag(uint32_t flag, bool on);

    // Neither is cut short: two long paths never meet as one key.
    std::string name; // the file's path
    std::string key;  // what FindSound matches (the same path)
    float volume = 1.0f; // the sound's own, 0..1, before its group's
    float pan = 0.0f;    // -1 left .. 1 right
    // Read by the streaming thread on every pass, so atomic.
    std::atomic<uint32_t> flags{0};
};
