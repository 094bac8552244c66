#pragma once
// The textures of the level's meshes, each distinct one loaded once; every mesh subset's
// texture index is rewritten to its entry here.

class Mesh;
class TextureSlot;

extern TextureSlot** LevelTextures; // LevelTextureList::count slots, null when none

// A subset's entry in the list, once the list is built; 0 for a subset the mesh lacks.
int LevelTextureOfSubset(const Mesh& mesh, int subset);
// Binds level texture index to stage 0; an index outside the list binds nothing.
void SetLevelTexture(int index);

class LevelTextureList {
public:
    static int LoadLevelTexturelList();
    static int DeleteLevelTexturelList();

    static int count; // distinct level textures
};
