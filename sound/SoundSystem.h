#pragma once
// The sound layer under the sound manager: the sound device, the two volume groups, the
// list of every live sound and the streaming thread that refills the streamed ones.
// Without a device every sound still exists, silent, and the game runs on.
#include "platform/audio/SoundDevice.h"
#include "platform/audio/Thread.h"

class Sound;

extern audio::Device* SoundDevice;      // none when the device could not start (silent game)
extern float GroupVolume[2];            // 0 effects, 1 music; 0..1
extern audio::WorkerThread StreamThread; // runs from InitDirectSound to ReleaseDirectSound

// Starts the device and the streaming thread; 0 (and silence) when there is no device.
int InitDirectSound();
// Ends the streaming thread, deletes every listed sound, releases the device.
void ReleaseDirectSound();

// None for a missing or empty path; a clone of a listed sound with the same key; else a new
// loaded sound.
Sound* CreateSound(const char* path, int group);
void InitSound(Sound* sound, const char* path, int group);
// The first listed sound whose key equals path in any letter case.
Sound* FindSound(const char* path);
// Empties the sound's slot and deletes it; a sound not listed is left alone.
void DeleteSound(Sound* sound);
void SetSoundGroupVolume(float volume, int group);

// 0..1 to hundredths of a decibel, on the game's own curve: 1 gives 0, 0 gives -10000.
int VolumeToDecibels(float volume);

// One pass of the streaming thread over AllSounds.
void StreamPass();
