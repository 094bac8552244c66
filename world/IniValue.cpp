/*
 * Turns INI text into integers held within IniValueLimit: 25000000 becomes 10000000, and -5
 * becomes 0 as an amount.
 */
#include "world/IniValue.h"

#include "platform/system/IniFile.h"

#include <algorithm>

int32_t IniAmount(const char* text) { return std::clamp(plat::SafeAtoi(text), 0, IniValueLimit); }

int32_t IniSignedValue(const char* text) { return std::clamp(plat::SafeAtoi(text), -IniValueLimit, IniValueLimit); }
