/*
 * Owns the sound device and the streaming thread, and creates, finds and deletes the sounds in
 * AllSounds. A new sound is loaded first and listed afterwards; from then on each streaming pass
 * may update it. The passes and the changes to the list exclude each other through the sound-list
 * lock. At the end the thread stops first, then the sounds go, then the device.
 */
#include "sound/SoundSystem.h"

#include "sound/DxSound.h"
#include "sound/SoundList.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <memory>

audio::Device* SoundDevice = nullptr;
float GroupVolume[2] = {0.0f, 0.0f};
audio::WorkerThread StreamThread;

namespace {

constexpr int kStreamPassMilliseconds = 50;

std::unique_ptr<audio::Device> g_device;

void StreamThreadBody()
{
    audio::SetCurrentThreadPriority(audio::ThreadPriority::TimeCritical);
    // The first pass runs at once; the wait between passes also serves as the check for a stop
    // request.
    do {
        StreamPass();
    } while (!StreamThread.WaitForStop(kStreamPassMilliseconds));
}

} // namespace

int VolumeToDecibels(float volume)
{
    double v = volume > 0.0f ? std::min(static_cast<double>(volume), 1.0) : 0.0; // NaN too goes to 0
    double n = std::round(v * 255.0);
    // The volume becomes one of 256 steps. Full volume is step 255: log2(256) = 8, times 9/8 is 9,
    // and log10(1 + 9) = 1 gives 0. A volume of 0.1 is step 26 and gives -1973.
    return static_cast<int>(std::lround(10000.0 * std::log10(1.0 + 9.0 / 8.0 * std::log2(1.0 + n)))) - 10000;
}

void StreamPass()
{
    SoundListLock lock;
    for (int i = 0; i < AllSounds.count; ++i) {
        Sound* sound = AllSounds.items[i];
        if (sound && sound->HasFlag(SoundFlagStreamActive))
            sound->Update();
    }
}

int InitDirectSound()
{
    if (!g_device) {
        g_device = audio::Device::Create();
        if (!g_device) {
            ReleaseDirectSound();
            return 0;
        }
        SoundDevice = g_device.get();
    }
    if (!StreamThread.Running())
        StreamThread.Start(StreamThreadBody);
    return 1;
}

void ReleaseDirectSound()
{
    // Comes before the lock is taken, because a pass under way needs that lock to finish.
    StreamThread.Stop();
    {
        SoundListLock lock;
        for (int i = AllSounds.count - 1; i >= 0; --i) {
            Sound* sound = AllSounds.items[i];
            // Emptied before the delete, so the list does not point at a freed sound.
            AllSounds.items[i] = nullptr;
            delete sound;
        }
    }
    SoundDevice = nullptr;
    g_device.reset();
}

Sound* CreateSound(const char* path, int group)
{
    if (!path || !*path)
        return nullptr;
    if (Sound* listed = FindSound(path))
        return listed->Clone();
    auto* sound = new DxSound;
    InitSound(sound, path, group);
    return sound;
}

void InitSound(Sound* sound, const char* path, int group)
{
    if (!sound)
        return;
    sound->name = path ? path : "";
    sound->key = sound->name;
    sound->SetGroup(group);
    // Loaded before it is listed, so the streaming thread does not meet a half-prepared sound.
    sound->Load();
    SoundListLock lock;
    AllSounds.Add(sound);
}

Sound* FindSound(const char* path)
{
    if (!path)
        return nullptr;
    SoundListLock lock;
    for (int i = 0; i < AllSounds.count; ++i) {
        Sound* sound = AllSounds.items[i];
        if (sound && ::strcasecmp(sound->key.c_str(), path) == 0)
            return sound;
    }
    return nullptr;
}

void DeleteSound(Sound* sound)
{
    SoundListLock lock;
    // The list decides: null, or a sound already removed, is not deleted.
    if (AllSounds.Remove(sound))
        delete sound;
}

void SetSoundGroupVolume(float volume, int group)
{
    if (group < 0 || group > 1)
        return;
    GroupVolume[group] = volume;
    SoundListLock lock;
    for (int i = AllSounds.count - 1; i >= 0; --i)
        if (Sound* sound = AllSounds.items[i])
            sound->SetVolume(sound->GetVolume());
}
