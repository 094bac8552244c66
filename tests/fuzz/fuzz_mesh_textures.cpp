// A ".mes" file as a level mesh: read, its tables taken as the mesh takes them, then its
// texture names gathered into the level texture list. Every subset ends up pointing into the
// list, and no name that leaves the DATA folder is ever asked for.
#include "FuzzRequire.h"

#include "engine/Mesh.h"
#include "engine/MeshReader.h"
#include "world/LevelMeshList.h"
#include "world/LevelTextureList.h"
#include "world/LevelTextureNames.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MeshFileData file;
    std::string why;
    if (!ReadMeshFile(data, size, file, why))
        return 0;
    // The tables as the mesh keeps them; the buffers need a device and are left out.
    Mesh* mesh = new Mesh();
    mesh->subsets = file.subsets;
    mesh->subsetCount = static_cast<int>(file.subsets.size());
    mesh->attachPointCount = static_cast<int>(file.attachPointCount);
    mesh->materials = file.materials;
    mesh->materialCount = static_cast<int>(file.materials.size());
    mesh->materialIndices.assign(file.materialIndices.begin(), file.materialIndices.end());
    mesh->subsetBounds = file.subsetBounds;

    LevelMeshCount = 1;
    LevelMeshes = new Mesh*[1]{mesh};
    LevelTextureList::LoadLevelTexturelList();
    Require(LevelTextureList::count >= 0 && static_cast<size_t>(LevelTextureList::count) <= file.materials.size());
    for (size_t s = 0; s < file.subsets.size(); ++s) {
        int index = mesh->materialIndices[s];
        Require(index >= 0 && index < LevelTextureList::count && LevelTextures[index] != nullptr);
        Require(LevelTextureOfSubset(*mesh, static_cast<int>(s)) == index);
    }
    for (const MeshMaterial& material : file.materials) {
        std::string name(material.textureName, strnlen(material.textureName, sizeof material.textureName));
        if (LevelTextureNames::IsUnderDataFolder(name))
            Require(::strncasecmp(name.c_str(), "DATA/", 5) == 0 && name.find("/../") == std::string::npos &&
                    name.compare(name.size() >= 3 ? name.size() - 3 : 0, 3, "/..") != 0);
    }
    LevelTextureList::DeleteLevelTexturelList();
    Require(LevelTextures == nullptr && LevelTextureList::count == 0);
    mesh->Release();
    delete mesh;
    delete[] LevelMeshes;
    LevelMeshes = nullptr;
    LevelMeshCount = 0;
    return 0;
}
