#pragma once
// What the editor loads for itself on entry and releases on leaving: the markers' textures
// and meshes and the info panel's font. The level's own meshes and textures stay loaded.
#include "engine/Font.h"
#include "engine/Mesh.h"
#include "engine/TextureSlot.h"

extern TextureSlot EditorColorTexture; // the markers' colours
extern TextureSlot EditorWhiteTexture; // the highlight
extern Mesh CellPointerMesh;           // frames a cell without terrain
extern Mesh PointerMesh;               // the placement cursor
extern Mesh CellSelectMesh;            // lies over the current cell
extern TextureSlot EditorFontTexture;
extern Font EditorFont;
