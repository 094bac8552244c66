#pragma once
// The textures of the level's meshes, each distinct one loaded once; every mesh subset's
// texture index is rewritten to its entry here.

class TextureSlot;

extern TextureSlot** LevelTextures; // LevelTextureList::count slots, null when none

class LevelTextureList {
public:
    static int LoadLevelTexturelList();
    static int DeleteLevelTexturelList();

    static int count; // distinct level textures
};
