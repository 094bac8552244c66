#pragma once
// The face of the sound system for the rest of the game: 25 numbered effects, one sound each
// (a re-trigger restarts it), the menu's two interface sounds, and one looping music theme
// at a time, at the option volumes. Before Init and after Release every call does nothing.

class Sound;

enum SoundEffect : int {
    SfxMenuSound = 0,
    SfxMenuToggle = 1,
    SfxBeeToFlower = 2,
    SfxBeeToEnemy = 3,
    SfxEnemyToBee = 4,
    SfxPlayerGun01 = 5,
    SfxPlayerGun02 = 6,
    SfxPlayerGun03 = 7,
    SfxPlayerGun04 = 8,
    SfxEnemyGun01 = 9,
    SfxEnemyGun02 = 10,
    SfxEnemyGun03 = 11,
    SfxEnemyGun04 = 12,
    SfxStrekozoidWings = 13,
    SfxBugsWings = 14,
    SfxBrook = 15,
    SfxGetBonus = 16,
    SfxTakeHoney = 17,
    SfxDestroyedFlower = 18,
    SfxBeeToBadMush = 19,
    SfxBadMushDestroy = 20,
    SfxEnemyZZZ = 21,
    SfxBugsLegs = 22,
    SfxSlugMove = 23,
    SfxWaterBugsLegs = 24,
    SoundEffectCount = 25,
};

enum MusicTheme : int {
    ThemeMenu = 0,
    Theme1 = 1,
    Theme2 = 2,
    Theme3 = 3,
    Theme4 = 4,
    Theme5 = 5,
    Theme6 = 6, // the same file as 5
    MusicThemeCount = 7,
};

extern const char EffectPaths[SoundEffectCount][48];
extern const char MusicPaths[MusicThemeCount][32];

extern Sound* EffectSounds[SoundEffectCount]; // group 0
extern Sound* MusicSound;                     // group 1; none when no music plays

class SoundManager {
public:
    static int Init();
    static int Release();
    static int SetVolumes(int soundPercent, int musicPercent); // 0
    static int PlayMusic(int theme);
    static int PlaySound(int id);
    static int PlayMenuSound();
    static int PlayMenuToggle();
    static int StopAllSounds();
};
