/*
 * Gives the data tests one way into the generated set: game paths are resolved against a root
 * folder, and files are read whole and parsed as models or pictures. The root and the file list
 * are worked out on first use and kept for the process. Read or parse trouble in models and
 * pictures is reported as a non-fatal test failure, so callers still get an object back and carry
 * on.
 */
#include "GeneratedSet.h"

#include "harness/TempWorkDir.h"
#include "platform/image/Image.h"
#include "platform/system/Paths.h"
#include "tools/datagen/IniValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace datagentest {

const std::string& Root()
{
    static const std::string root = [] {
        // Runs inside the static's initialiser, so a missing set is reported once, by the first
        // test that asks.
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
        // A top folder that can't be opened yields the end iterator through ec and adds no files.
        for (const char* top : {"DATA", "kvdata"})
            for (auto it = fs::recursive_directory_iterator(fs::path(Root()) / top, ec); it != fs::recursive_directory_iterator(); ++it)
                if (it->is_regular_file() && !harness::IsPlayersRecord(fs::relative(it->path(), Root()).string()))
                    out.push_back(fs::relative(it->path(), Root()).string());
        // Directory order is unspecified; sorting makes every run visit files in the same order.
        std::sort(out.begin(), out.end());
        return out;
    }();
    return files;
}

bool Exists(const std::string& gamePath) { return plat::FileExists(Root() + "/" + gamePath); }

std::string Read(const std::string& gamePath)
{
    std::string bytes;
    plat::ReadWholeFile(Root() + "/" + gamePath, bytes, size_t{256} << 20);
    return bytes;
}

MeshFileData Model(const std::string& modelName)
{
    MeshFileData mesh;
    // Only the last letter is replaced, so ".X" and ".x" both turn into ".mes".
    std::string file = modelName.substr(0, modelName.size() - 1) + "mes", error;
    std::string bytes = Read(file);
    EXPECT_TRUE(ReadMeshFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), mesh, error)) << file << ": " << error;
    return mesh;
}

// Unsigned, so attachPointCount must not exceed the subset count; 5 subsets with 2 attach points
// give 3.
size_t DrawnParts(const MeshFileData& m) { return m.subsets.size() - m.attachPointCount; }

std::string TextureOf(const MeshFileData& m, size_t subset)
{
    // at() throws on a bad subset or material index instead of reading past the tables.
    const char* name = m.materials.at(static_cast<size_t>(m.materialIndices.at(subset))).textureName;
    // The length is capped at the array size because a name may fill it with no terminator.
    return std::string(name, strnlen(name, sizeof(MeshMaterial::textureName)));
}

Picture Texture(const std::string& path)
{
    Picture p;
    std::string bytes = Read(path), error;
    image::Image img;
    EXPECT_TRUE(image::DecodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), img, &error)) << path << ": " << error;
    if (img.levels.empty())
        return p;
    p.format = img.format;
    p.width = static_cast<int>(img.width);
    p.height = static_cast<int>(img.height);
    p.levels = static_cast<int>(img.levels.size());
    p.fileSize = bytes.size();
    for (const image::MipLevel& l : img.levels)
        p.levelBytes += l.bytes.size();
    // Pixels come from level 0 alone, while levelBytes sums every mip level.
    p.rgba = image::ToRgba8(img, 0);
    return p;
}

std::string Two(int n) { return datagen::Numbered("", n); }

} // namespace datagentest
