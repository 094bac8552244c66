#pragma once
// Moving a file out of the way without ever replacing another: what a save does with a file
// it must not overwrite.
#include <string>
#include <string_view>

namespace plat {

// Renames path (through the resolver) to path + suffix, or, when that exists, to
// path + suffix + ".1", ".2", ...; keptAs receives the name taken. False when it could not
// be moved (then nothing changed).
bool KeepAside(std::string_view path, std::string_view suffix, std::string& keptAs);

} // namespace plat
