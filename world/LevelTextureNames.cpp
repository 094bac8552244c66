/*
 * Searches the list from the front and appends a name that nothing matches; entries are not moved
 * or removed, so returned indices stay valid.
 */
#include "world/LevelTextureNames.h"

#include <strings.h>

#include <cstring>

int LevelTextureNames::IndexOf(const char* name)
{
    std::string wanted(name ? name : "", name ? strnlen(name, NameLimit) : 0);
    for (size_t i = 0; i < names_.size(); ++i)
        if (::strncasecmp(names_[i].c_str(), wanted.c_str(), wanted.size()) == 0)
            return static_cast<int>(i);
    names_.push_back(wanted);
    return static_cast<int>(names_.size() - 1);
}
