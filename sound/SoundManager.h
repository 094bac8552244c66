#pragma once
// The game's sound effects and music. Silent until the sound system is built.

class SoundManager {
public:
    static int Init();
    static int Release();
    static int StopAllSounds();
};
