/*
 * Maps effect and theme numbers to sounds and drives them through the sound system. Init starts
 * the device, creates every effect and applies the option volumes; Release undoes this in the
 * opposite direction. The effects stay loaded in between and are restarted on each trigger, while
 * the music sound is created anew for each theme. The pointers are null outside that span, which
 * turns the play and stop calls into no-ops.
 */
#include "sound/SoundManager.h"

#include "app/LogFile.h"
#include "app/Options.h"
#include "sound/Sound.h"
#include "sound/SoundSystem.h"

// Indexed by SoundEffect, so the order must follow that enum. A path has at most 47 characters
// plus its terminator.
const char EffectPaths[SoundEffectCount][48] = {
    "DATA/sound/MenuSound.ogg",
    "DATA/sound/menutoggle.ogg",
    "DATA/sound/BeeToFlower.ogg",
    "DATA/sound/BeeToEnemy.ogg",
    "DATA/sound/EnemyToBee.ogg",
    "DATA/sound/Player_gun_01.ogg",
    "DATA/sound/Player_gun_02.ogg",
    "DATA/sound/Player_gun_03.ogg",
    "DATA/sound/Player_gun_04.ogg",
    "DATA/sound/Enemy_gun_01.ogg",
    "DATA/sound/Enemy_gun_02.ogg",
    "DATA/sound/Enemy_gun_03.ogg",
    "DATA/sound/Enemy_gun_04.ogg",
    "DATA/sound/Strekozoid_Wings.ogg",
    "DATA/sound/Bugs_Wings.ogg",
    "DATA/sound/brook.ogg",
    "DATA/sound/GetBonus.ogg",
    "DATA/sound/TakeHoney.ogg",
    "DATA/sound/DestroyedFlower.ogg",
    "DATA/sound/Bee_To_bad_mush.ogg",
    "DATA/sound/bad_mush_destroy.ogg",
    "DATA/sound/Enemy_ZZZ.ogg",
    "DATA/sound/Bugs_Legs.ogg",
    "DATA/sound/Slug_Move.ogg",
    "DATA/sound/WaterBugs_Legs.ogg",
};

// Indexed by MusicTheme, with at most 31 characters to a path.
const char MusicPaths[MusicThemeCount][32] = {
    "DATA/sound/theme_menu.ogg",
    "DATA/sound/theme_1.ogg",
    "DATA/sound/theme_2.ogg",
    "DATA/sound/theme_3.ogg",
    "DATA/sound/theme_4.ogg",
    "DATA/sound/theme_5.ogg",
    "DATA/sound/theme_5.ogg",
};

Sound* EffectSounds[SoundEffectCount] = {};
Sound* MusicSound = nullptr;

namespace {
// Between Init and Release; the menu and the level still call in after Release at shutdown.
bool g_started = false;

void Restart(Sound* sound)
{
    if (!sound)
        return;
    // Stopping first makes a sound that is still playing begin again; the 0 plays it once, without
    // looping.
    sound->Stop();
    sound->Play(0);
}

// Takes the pointer by reference and nulls it, so that a later play or stop finds no sound instead
// of a freed one.
void StopAndDelete(Sound*& sound)
{
    if (!sound)
        return;
    sound->Stop();
    DeleteSound(sound);
    sound = nullptr;
}
} // namespace

int SoundManager::Init()
{
    if (g_started)
        return 1;
    g_started = true;
    MusicSound = nullptr;
    // A machine without a sound device plays on in silence; the log tells why it is quiet.
    if (!InitDirectSound())
        LogFile::WriteError("Init Sound", " no sound device, the game runs silent");
    for (int i = 0; i < SoundEffectCount; ++i)
        EffectSounds[i] = CreateSound(EffectPaths[i], 0);
    // Follows the creation of the effects, since setting a group's volume also reapplies it to the
    // sounds already listed.
    SetVolumes(GameOptions.soundVolume, GameOptions.musicVolume);
    return 1;
}

int SoundManager::Release()
{
    if (!g_started)
        return 1;
    StreamThread.Stop(); // before the first sound is freed
    for (Sound*& effect : EffectSounds)
        StopAndDelete(effect);
    StopAndDelete(MusicSound);
    // Deletes whatever is still listed and then the device, so it must come after the manager has
    // let go of its own sounds.
    ReleaseDirectSound();
    g_started = false;
    return 1;
}

int SoundManager::SetVolumes(int soundPercent, int musicPercent)
{
    // In double, as the percent becomes a fraction: 10 x 0.01f would fall just below 0.1 and
    // a step lower on the volume curve.
    SetSoundGroupVolume(static_cast<float>(soundPercent * 0.01), 0);
    SetSoundGroupVolume(static_cast<float>(musicPercent * 0.01), 1);
    return 0;
}

int SoundManager::PlayMusic(int theme)
{
    if (!g_started)
        return 1;
    // The old theme goes first, even when the same one is asked for: while it was listed,
    // CreateSound would clone it instead of loading the file. A number out of range, such as -1,
    // therefore just ends the music.
    StopAndDelete(MusicSound);
    if (theme >= 0 && theme < MusicThemeCount) {
        MusicSound = CreateSound(MusicPaths[theme], 1);
        if (MusicSound)
            MusicSound->Play(1);
    }
    return 1;
}

int SoundManager::PlaySound(int id)
{
    if (id >= 0 && id < SoundEffectCount)
        Restart(EffectSounds[id]);
    return 1;
}

int SoundManager::PlayMenuSound() { return PlaySound(SfxMenuSound); }

int SoundManager::PlayMenuToggle() { return PlaySound(SfxMenuToggle); }

int SoundManager::StopAllSounds()
{
    // Stops the effects only; the music plays on.
    for (Sound* effect : EffectSounds)
        if (effect)
            effect->Stop();
    return 1;
}
