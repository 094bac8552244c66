/*
 * Builds one shared list of textures for the level's meshes and binds them by index. Loading walks
 * the mesh subsets, turns each subset's material into a texture name and replaces the material
 * index with that name's index in LevelTextures. The meshes must be loaded first, and the old list
 * deleted before a new one is built, since the pointer is simply overwritten.
 */
#include "world/LevelTextureList.h"

#include "app/LogFile.h"
#include "engine/Mesh.h"
#include "engine/TextureSlot.h"
#include "world/LevelMeshList.h"
#include "world/LevelTextureNames.h"

TextureSlot** LevelTextures = nullptr;
int LevelTextureList::count = 0;

int LevelTextureOfSubset(const Mesh& mesh, int subset)
{
    return subset >= 0 && static_cast<size_t>(subset) < mesh.materialIndices.size()
               ? mesh.materialIndices[static_cast<size_t>(subset)]
               : 0;
}

void SetLevelTexture(int index)
{
    // The null test covers calls made before the list is built or after it is deleted.
    if (LevelTextures && index >= 0 && index < LevelTextureList::count)
        LevelTextures[index]->Set();
}

int LevelTextureList::LoadLevelTexturelList()
{
    LogFile::WriteNewLine();
    LogFile::Write("LoadLevelTexturelList", " ");
    LevelTextureNames names;
    for (int r = 0; r < LevelMeshCount && LevelMeshes; ++r) {
        Mesh* mesh = LevelMeshes[r];
        if (!mesh)
            continue;
        for (size_t s = 0; s < mesh->materialIndices.size(); ++s) {
            int material = mesh->materialIndices[s];
            const char* name = material >= 0 && static_cast<size_t>(material) < mesh->materials.size()
                                   ? mesh->materials[static_cast<size_t>(material)].textureName
                                   : "";
            // Overwritten in place: from here on the value is a list index and no longer a
            // material index, so a second pass over the same meshes would look up the wrong
            // materials.
            mesh->materialIndices[s] = names.IndexOf(name);
        }
    }
    count = static_cast<int>(names.Count());
    LevelTextures = count > 0 ? new TextureSlot*[count] : nullptr;
    for (int i = 0; i < count; ++i) {
        LevelTextures[i] = new TextureSlot();
        const std::string& name = names.Name(static_cast<size_t>(i));
        if (name.empty() || LevelTextureNames::IsUnderDataFolder(name)) {
            LevelTextures[i]->Load(name.c_str());
        } else {
            // Shown as a missing picture: the error texture, with its log lines.
            LogFile::WriteError(name.c_str(), " Refused: texture name outside DATA/");
            LevelTextures[i]->Load("");
        }
    }
    LogFile::Write("LoadLevelTexturelList", " OK ");
    return 1;
}

int LevelTextureList::DeleteLevelTexturelList()
{
    LogFile::Write("DeleteLevelTexturelList", " ");
    for (int i = 0; i < count && LevelTextures; ++i) {
        LevelTextures[i]->Release();
        delete LevelTextures[i];
    }
    delete[] LevelTextures;
    LevelTextures = nullptr;
    // Reset together with the pointer, so SetLevelTexture binds nothing and a repeated delete
    // finds nothing to free.
    count = 0;
    LogFile::Write("DeleteLevelTexturelList", " OK ");
    return 1;
}
