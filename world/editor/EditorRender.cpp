// The editor's frame: the whole level straight from the records, every occupied entry of
// both layers in all cells, with the cursor, the cells without terrain, the current cell and
// the selected placement marked; then the info panel.
#include "world/editor/Editor.h"

#include "engine/Camera.h"
#include "engine/Graphics.h"
#include "engine/RenderPresets.h"
#include "world/CellGrid.h"
#include "world/LevelData.h"
#include "world/LevelMeshList.h"
#include "world/LevelTextureList.h"
#include "world/editor/EditorResources.h"
#include "world/editor/EditorState.h"

#include <iterator>

using gfx::RenderState;

namespace {

enum class Highlight { None, WholeMesh, FirstSubset };

void SetWorld(const mathx::Matrix& world) { Device->SetTransform(gfx::TransformType::World, world); }

void SetWorldAt(const mathx::Vector3& at) { SetWorld(mathx::Translation(at.x, at.y, at.z)); }


// Only the turn about y shows here; the game turns about all three axes.
template <class Entry>
void DrawPlacement(const Entry& e, Highlight highlight)
{
    Mesh* mesh = LevelMeshOfType(e.typeId);
    if (!mesh)
        return;
    SetWorld(mathx::Multiply(mathx::RotationY(e.rotation[1]),
                             mathx::Translation(e.position[0], e.position[1], e.position[2])));
    mesh->SetStreams();
    // Every subset, the attach points included, which play does not draw.
    for (int j = 0; j < mesh->subsetCount; ++j) {
        size_t k = static_cast<size_t>(j);
        SetRenderPresetForKindInEditor(k < mesh->renderKinds.size() ? mesh->renderKinds[k] : -1);
        SetLevelTexture(LevelTextureOfSubset(*mesh, j));
        mesh->DrawSubset(j);
    }
    if (highlight == Highlight::None)
        return;
    SetRenderPresetAdditive();
    EditorWhiteTexture.Set();
    if (highlight == Highlight::WholeMesh)
        mesh->Draw();
    else
        mesh->DrawSubset(0);
    SetRenderPresetOpaqueUnlit();
}

bool IsSelected(int cell, int slot, int mode)
{
    return EditorMode == mode && cell == EditorCell() && slot == EditorSelection();
}

// Every occupied entry of one layer in all cells; the selected one with its highlight.
template <class Record>
void DrawLayer(const Record* records, int mode, Highlight selectedHighlight)
{
    for (int i = 0; records && i < CellTotal; ++i)
        for (int j = 0; j < static_cast<int>(std::size(records[i].entries)); ++j)
            if (records[i].entries[j].used != 0)
                DrawPlacement(records[i].entries[j], IsSelected(i, j, mode) ? selectedHighlight : Highlight::None);
}

} // namespace

int Editor::RenderEditor()
{
    if (!Device)
        return 1;
    Device->Clear(gfx::ClearTarget | gfx::ClearZBuffer, 0xFF000000, 1.0f, 0);
    Device->BeginScene();
    Camera::ApplySceneTransforms();
    Device->SetRenderState(RenderState::AlphaBlendEnable, 0);
    Device->SetRenderState(RenderState::ZEnable, 1);
    Device->SetRenderState(RenderState::ZWriteEnable, 1);
    Device->SetTextureStageState(0, gfx::StageState::MipFilter, gfx::FilterLinear);
    Device->SetTextureStageState(0, gfx::StageState::MinFilter, gfx::FilterLinear);
    Device->SetTextureStageState(0, gfx::StageState::MagFilter, gfx::FilterLinear);
    DrawEditorEnvironment();
    DrawEditorEnemies();
    DrawEditorInfo();
    Device->EndScene();
    Device->Present();
    return 1;
}

int Editor::DrawEditorEnvironment()
{
    if (!Device)
        return 1;
    int current = EditorCell();
    EditorColorTexture.Set();
    SetWorldAt(EditorCursor);
    PointerMesh.Draw();
    for (int i = 0; EnvLevelData && i < CellTotal; ++i) {
        if (EnvLevelData[i].entries[0].used != 0)
            continue;
        SetWorldAt(Cells[i].origin);
        CellPointerMesh.Draw();
        if (i == current) {
            SetRenderPresetAdditive();
            CellPointerMesh.Draw();
            SetRenderPresetOpaqueUnlit();
        }
    }
    SetWorldAt(Cells[current].origin);
    CellSelectMesh.Draw();
    DrawLayer(EnvLevelData, EditorModeEnvironment, Highlight::WholeMesh);
    return 1;
}

int Editor::DrawEditorEnemies()
{
    if (!Device)
        return 1;
    DrawLayer(EnemyLevelData, EditorModeEnemy, Highlight::FirstSubset);
    return 1;
}
