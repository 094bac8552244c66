/*
 * Reads level.ini through one shared buffer; Collect converts the text at once, so its number
 * survives later reads.
 */
#include "world/LevelIni.h"

#include "platform/system/IniFile.h"
#include "world/IniValue.h"

#include <cstdio>

char LevelIni::buffer[1024] = {};

const char* LevelIni::ReadString(const char* defaultText, const char* section, const char* key)
{
    plat::ReadProfileString("DATA/LevelData/level.ini", section ? section : "", key ? key : "",
                            defaultText, buffer, sizeof buffer);
    return buffer;
}

int LevelIni::Collect(const char* section) { return IniAmount(ReadString("100", section, "collect")); }

void LevelIni::LevelSection(int level, char (&section)[16])
{
    // Level 3 gives LEVEL_03; the two-digit padding has to match the section names in the file.
    std::snprintf(section, sizeof section, "LEVEL_%02d", level);
}
