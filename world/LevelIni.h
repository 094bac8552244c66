#pragma once
// "DATA/LevelData/level.ini": the honey targets of the levels and the weapon thresholds.

class LevelIni {
public:
    // The key of the section, or defaultText when the file, section or key is missing, in one
    // shared 1024-byte buffer: convert it before the next call.
    static const char* ReadString(const char* defaultText, const char* section, const char* key);

    // "collect" of a section as an amount (default 100, IniAmount), as the honey targets are read.
    static int Collect(const char* section);
    // The "LEVEL_NN" section name of a level 1..10.
    static void LevelSection(int level, char (&section)[16]);

private:
    static char buffer[1024];
};
