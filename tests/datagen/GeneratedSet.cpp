#include "GeneratedSet.h"

#include "harness/TempWorkDir.h"
#include "platform/system/Paths.h"
#include "tools/datagen/IniValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace datagentest {

const std::string& Root()
{
    static const std::string root = [] {
        if (!harness::GeneratedDataAvailable())
            ADD_FAILURE() << "no generated data set in " << harness::GeneratedDataDir() << " (build the datagen_run target)";
        return harness::GeneratedDataDir();
    }();
    return root;
}

const std::vector<std::string>& Files()
{
    static const std::vector<std::string> files = [] {
        std::vector<std::string> out;
        std::error_code ec;
        for (const char* top : {"DATA", "kvdata"})
            for (auto it = fs::recursive_directory_iterator(fs::path(Root()) / top, ec); it != fs::recursive_directory_iterator(); ++it)
                if (it->is_regular_file())
                    out.push_back(fs::relative(it->path(), Root()).string());
        std::sort(out.begin(), out.end());
        return out;
    }();
    return files;
}

bool Exists(const std::string& gamePath) { return plat::FileExists(Root() + "/" + gamePath); }

std::string Read(const std::string& gamePath)
{
    std::string bytes;
    plat::ReadWholeFile(Root() + "/" + gamePath, bytes);
    return bytes;
}

datagen::MeshFileData Model(const std::string& modelName)
{
    datagen::MeshFileData mesh;
    std::string file = modelName.substr(0, modelName.size() - 1) + "mes", error;
    EXPECT_TRUE(datagen::ParseMesh(Read(file), mesh, &error)) << file << ": " << error;
    return mesh;
}

datagen::DdsInfo Texture(const std::string& path)
{
    datagen::DdsInfo info;
    std::string error;
    EXPECT_TRUE(datagen::ReadDds(Read(path), info, &error)) << path << ": " << error;
    return info;
}

std::string Two(int n) { return datagen::Numbered("", n); }

} // namespace datagentest
