/*
 * Holds the editor's marker textures, meshes and panel font as globals, with one method to load
 * them and its counterpart to release them. The drawing code uses them directly, so loading comes
 * before the first editor frame.
 */
#include "world/editor/EditorResources.h"

#include "app/LogFile.h"
#include "world/editor/Editor.h"

TextureSlot EditorColorTexture;
TextureSlot EditorWhiteTexture;
Mesh CellPointerMesh;
Mesh PointerMesh;
Mesh CellSelectMesh;
TextureSlot EditorFontTexture;
Font EditorFont;

namespace {

constexpr int PanelFontSize = 16;

} // namespace

int Editor::InitEditorRender()
{
    LogFile::Write("Init Editor Render", " ");
    EditorColorTexture.Load("DATA/LevelData/Color.dds");
    EditorWhiteTexture.Load("DATA/Sistem/White.dds");
    CellPointerMesh.Load("DATA/LevelData/CellPointer.x");
    PointerMesh.Load("DATA/Sistem/Pointer.x");
    CellSelectMesh.Load("DATA/LevelData/CellSelect.x");
    EditorFontTexture.Load("DATA/Sistem/FontTop.dds");
    // DrawEditorInfo calls Rescale whenever the glyph width no longer equals the font size times
    // ScreenScaleX.
    EditorFont.Init(PanelFontSize);
    return 1;
}

int Editor::DeleteEditorRender()
{
    EditorColorTexture.Release();
    EditorWhiteTexture.Release();
    CellPointerMesh.Release();
    PointerMesh.Release();
    CellSelectMesh.Release();
    EditorFontTexture.Release();
    EditorFont.Release();
    LogFile::Write("Delete Editor Render", " ");
    return 1;
}
