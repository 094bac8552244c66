#pragma once
// One layer of the current cell as the edit keys see it: its entries, the palette of level
// meshes that may be placed in it, the choice last made from that palette and the turn step.
#include "world/LevelRecords.h"
#include "world/editor/EditorState.h"

template <class Entry>
struct EditorLayer {
    Entry* entries; // the current cell's
    int size;       // 32 or 64
    int paletteBegin, paletteEnd; // mesh indices
    int* choice;
    float turnStep; // radians
    bool enemy;
};

EditorLayer<EnvEntry> EditorEnvironmentLayer();
EditorLayer<EnemyEntry> EditorEnemyLayer();

// The type id of level mesh m, as its table row gave it; 0 for an index outside the table.
int LevelMeshTypeId(int m);
