#pragma once
// A fresh working directory for one test: the game reads and writes relative to it.
#include <string>

namespace harness {

class TempWorkDir {
public:
    // Makes the directory and, when enter is true, changes into it until destruction.
    explicit TempWorkDir(bool enter = true);
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    const std::string& Path() const { return path_; }
    std::string PathOf(const std::string& relative) const { return path_ + "/" + relative; }

    // Small file helpers, relative to the directory.
    bool Write(const std::string& relative, const std::string& bytes) const;
    bool Read(const std::string& relative, std::string& bytes) const;
    bool Exists(const std::string& relative) const;
    void MakeDir(const std::string& relative) const;

    // Mirrors the generated data set (DATA/ and kvdata/ of the run directory) as real folders
    // of links to its files, except the level data files, which are copied: the game saves
    // them (the level editor), and a save writes through a link to the set itself.
    bool MirrorGeneratedData() const;

private:
    std::string path_;
    std::string previous_;
    bool entered_ = false;
};

// The generated data set, when the build has made it.
bool GeneratedDataAvailable();
// Files in the run directory that playing there writes and the generator never does
// ("DATA/options.dat", "DATA/profile.dat"): no part of the data set.
bool IsPlayersRecord(const std::string& relativePath);
std::string GeneratedDataDir();

} // namespace harness
