#pragma once
// The distinct texture names of a level's meshes, in the order first met. A name matches a
// listed one when it equals it or is a beginning of it, letter case aside, so "Leaf" shares
// the entry of "leaf.dds" met before it. The list grows as far as the level needs.
#include <string>
#include <vector>

class LevelTextureNames {
public:
    static constexpr size_t NameLimit = 63; // characters kept of a name

    // The index of the first listed name that name matches; a new entry when none does.
    int IndexOf(const char* name);

    size_t Count() const { return names_.size(); }

    // A mesh's texture names a file under "DATA/" (any letter case): relative, first folder
    // DATA, no ".." anywhere, so that data can never reach a file outside the game's folder.
    static bool IsUnderDataFolder(const std::string& name);
    const std::string& Name(size_t i) const { return names_[i]; }

private:
    std::vector<std::string> names_;
};
