// INI text as the private-profile reader reads it. The first line of the input names the
// section and the key to look up ("section/key"); the rest is the file.
#include "platform/system/IniFile.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t newline = input.find('\n');
    std::string_view query = input.substr(0, newline == std::string_view::npos ? input.size() : newline);
    std::string_view text = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    size_t slash = query.find('/');
    std::string_view section = query.substr(0, slash == std::string_view::npos ? query.size() : slash);
    std::string_view key = slash == std::string_view::npos ? std::string_view() : query.substr(slash + 1);

    for (int bufferSize : {1, 8, 1024}) {
        char buffer[1024 + 1];
        buffer[bufferSize] = '\x5a';
        int n = plat::ReadProfileStringFromText(text, section, key, "100", buffer, bufferSize);
        if (n < 0 || n >= bufferSize || buffer[n] != '\0' ||
            buffer[bufferSize] != '\x5a')
            std::abort();
        plat::SafeAtoi(buffer);
    }
    return 0;
}
