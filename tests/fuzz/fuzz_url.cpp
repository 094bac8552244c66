// The ".url" files as the launcher reads them: whatever address it accepts is a plain web
// address of URL characters only, the one argument the opener is given.
#include "platform/system/Launcher.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string url = plat::UrlFromShortcutText(text);
    if (url.empty())
        return 0;
    if (::strncasecmp(url.c_str(), "http://", 7) != 0 && ::strncasecmp(url.c_str(), "https://", 8) != 0)
        std::abort();
    for (char c : url)
        if (c == '\0' || std::strchr("\"`|<>\\^{} \t\r\n", c) != nullptr || static_cast<unsigned char>(c) >= 127)
            std::abort();
    if (text.find(url) == std::string::npos || !plat::IsAcceptableUrl(url))
        std::abort();
    return 0;
}
