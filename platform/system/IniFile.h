#pragma once
// INI files read the way the Windows private-profile reader reads them: section and key
// names without regard to case, blanks around names and values trimmed, lines starting
// with ';' ignored, the default when the file, the section or the key is missing, and at
// most bufferSize - 1 characters copied. Parsed files are cached (and re-read when they change).
#include <string_view>

namespace plat {

// Returns the number of characters copied into buffer (not counting the NUL).
int ReadProfileString(std::string_view file, std::string_view section, std::string_view key,
                      const char* defaultValue, char* buffer, int bufferSize);

// The same lookup over INI text held in memory; the file reader parses its text the same way.
int ReadProfileStringFromText(std::string_view text, std::string_view section, std::string_view key,
                              const char* defaultValue, char* buffer, int bufferSize);

// atoi without undefined behaviour: leading blanks, a sign, digits; saturates at the int range.
int SafeAtoi(const char* text);

void ClearProfileCache();

} // namespace plat
