#pragma once
// The directory the data set is written into. Paths are relative ("DATA/Player/Shot.ini");
// each folder keeps one spelling, and the names the game must never find are refused.
#include <map>
#include <string>
#include <vector>

namespace datagen {

class OutputTree {
public:
    explicit OutputTree(std::string root);

    // Writes the whole file (creating its folders); aborts the run on any failure.
    void Write(const std::string& relative, const std::string& bytes);
    // For writers that need a path of their own: creates the folders and registers the file.
    std::string Prepare(const std::string& relative);

    const std::vector<std::string>& Files() const { return files_; }
    const std::string& Root() const { return root_; }

private:
    std::string root_;
    std::vector<std::string> files_;
    std::map<std::string, std::string> folderSpelling_; // lower case -> first spelling
};

} // namespace datagen
