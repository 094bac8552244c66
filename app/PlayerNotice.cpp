/*
 * Prints a notice unless its subject, not its text, was already in the set.
 */
#include "app/PlayerNotice.h"

#include <cstdio>
#include <set>

namespace {
std::set<std::string> g_told;
}

void TellPlayerOnce(const std::string& subject, const std::string& text)
{
    if (!g_told.insert(subject).second)
        return;
    std::fprintf(stderr, "Orvanel: %s\n", text.c_str());
    std::fflush(stderr);
}
