/*
 * Collects distinct texture names and tests a name's leading folder and path components.
 */
#include "world/LevelTextureNames.h"

#include <strings.h>

#include <cstring>

bool LevelTextureNames::IsUnderDataFolder(const std::string& name)
{
    if (name.size() <= 5 || ::strncasecmp(name.c_str(), "DATA/", 5) != 0)
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        if (slash == std::string::npos)
            slash = name.size();
        // Only a whole component counts: "DATA/a/../b" is refused here, "DATA/a..b" is not.
        if (name.compare(start, slash - start, "..") == 0)
            return false;
        start = slash + 1;
    }
    return true;
}

int LevelTextureNames::IndexOf(const char* name)
{
    std::string wanted(name ? name : "", name ? strnlen(name, NameLimit) : 0);
    // The length compared is that of the wanted name, so order matters: "leaf.dds" met after
    // "leaf" gets its own entry.
    for (size_t i = 0; i < names_.size(); ++i)
        if (::strncasecmp(names_[i].c_str(), wanted.c_str(), wanted.size()) == 0)
            return static_cast<int>(i);
    names_.push_back(wanted);
    return static_cast<int>(names_.size() - 1);
}
