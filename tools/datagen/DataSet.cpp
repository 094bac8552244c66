/*
 * Runs the writers one after another on a shared Context, then checks the result as a whole.
 * WriteModel records each texture a model names, and GenerateDataSet compares those names with the
 * files in the output tree only after the last writer, so a model may name a texture that is
 * written later. Both sides must use the folder spelling of CanonicalPath for that comparison to
 * work.
 */
#include "tools/datagen/DataSet.h"

#include "tools/datagen/Catalogue.h"
#include "tools/datagen/MeshWriter.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>

namespace datagen {

namespace {

std::string Lower(std::string s)
{
    // The lambda takes an unsigned char because tolower is undefined for negative char values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The one spelling of each folder the game names in several letter cases.
const char* const Folders[] = {"DATA/sistem", "DATA/HUT",    "DATA/LevelData", "DATA/Enemy", "DATA/SFX",
                               "DATA/Player", "DATA/sound", "DATA",           "kvdata"};

} // namespace

std::string CanonicalPath(const std::string& gamePath)
{
    size_t slash = gamePath.rfind('/');
    if (slash == std::string::npos)
        return gamePath;
    // The whole folder part must match an entry, not just its beginning, so the order of the table
    // does not matter and a new subfolder needs its own entry.
    std::string folder = Lower(gamePath.substr(0, slash));
    for (const char* f : Folders)
        if (Lower(f) == folder)
            return std::string(f) + gamePath.substr(slash);
    std::fprintf(stderr, "datagen: no folder spelling for %s\n", gamePath.c_str());
    std::exit(1);
}

// "DATA/ENEMY/Shop.X" becomes "DATA/ENEMY/Shop.mes". Only one character is cut, so the name has to
// end in a one-letter extension.
std::string MeshFileOf(const std::string& modelName) { return modelName.substr(0, modelName.size() - 1) + "mes"; }

void WriteModel(Context& ctx, const std::string& modelName, const MeshBuilder& mesh)
{
    for (const MeshPart& p : mesh.Parts()) {
        // The texture name is stored in the mesh as given, so it is refused rather than corrected
        // here.
        if (p.texture != CanonicalPath(p.texture)) {
            std::fprintf(stderr, "datagen: %s names %s outside the set's spelling\n", modelName.c_str(),
                         p.texture.c_str());
            std::exit(1);
        }
        ctx.texturesNamed.insert(p.texture);
    }
    ctx.out.Write(CanonicalPath(MeshFileOf(modelName)), SerializeMesh(mesh));
}

void WriteTexture(Context& ctx, const std::string& path, const Canvas& picture, TextureFormat format)
{
    ctx.out.Write(CanonicalPath(path), EncodeDds(picture, format));
}

bool GenerateDataSet(const std::string& root)
{
    OutputTree out(root);
    TextRenderer text;
    Context ctx{out, text, {}};

    WriteSystemFiles(ctx);
    WriteFontAtlas(ctx);
    WriteMenuPictures(ctx);
    WriteHudPictures(ctx);
    WriteShopPictures(ctx);
    WriteSplashAndLogo(ctx);
    WriteAtlasTextures(ctx);
    WritePlayerModels(ctx);
    WriteEffectModels(ctx);
    WriteTerrainModels(ctx);
    WriteSceneryModels(ctx);
    WritePlantModels(ctx);
    WriteInsectModels(ctx);
    WriteBossModels(ctx);
    WriteSounds(ctx);
    WriteIniFiles(ctx);
    WriteLevels(ctx);

    // Every texture a model names must be in the set.
    std::set<std::string> written;
    // The set drops duplicates and sorts, which serves both the lookup below and the byte order of
    // the list.
    for (const std::string& f : out.Files())
        written.insert(f);
    // The loop goes on after a miss, so one run reports every missing texture.
    bool ok = true;
    for (const std::string& t : ctx.texturesNamed)
        if (!written.count(t)) {
            std::fprintf(stderr, "datagen: a model names %s, which was not written\n", t.c_str());
            ok = false;
        }
    // The list of what was written, for scripts/play to bring a player's folder up to date.
    std::ofstream list(root + "/" + GeneratedFileList, std::ios::trunc);
    for (const std::string& f : written)
        list << f << '\n';
    // Closing flushes the buffer, so a write that fails only at that point still shows in fail().
    list.close();
    return ok && !list.fail();
}

} // namespace datagen
