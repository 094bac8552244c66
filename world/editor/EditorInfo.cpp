// The editor's info panel: the layer being edited, the current cell's row, the anchor, the
// cursor in the world and within the cell, the selected entry and its turn in degrees.
#include "world/editor/EditorInfo.h"

#include "world/editor/Editor.h"

#include "engine/Camera.h"
#include "engine/Graphics.h"
#include "engine/ScrollPosition.h"
#include "world/CellGrid.h"
#include "world/SaturatingMath.h"
#include "world/editor/EditorResources.h"
#include "world/editor/EditorState.h"

#include <string>

using gfx::RenderState;

namespace {

// Alpha 0: the glyphs' own alpha gives the coverage.
constexpr uint32_t Cyan = 0x0000FFFF;
constexpr uint32_t White = 0x00FFFFFF;
constexpr uint32_t Red = 0x00FF0000;
constexpr uint32_t Green = 0x0000FF00;
constexpr uint32_t Blue = 0x000000FF;

constexpr float LabelX = -395.0f;
constexpr float NumberX = -375.0f;
constexpr float LineHeight = 15.0f;

using Items = std::vector<EditorInfoItem>;

void Text(Items& items, float x, float y, uint32_t colour, const std::string& text, int align = FontAlignLeft)
{
    items.push_back({x, y, colour, text, align});
}

// Truncated toward zero, as the panel shows every number.
std::string Whole(double value) { return std::to_string(TruncateToInt(value)); }

// "X ", "Y ", "Z " in red, green and blue with the vector's numbers in white, a line apart.
// Radians x 180 x 0.31830987, in that order: three 10-degree turns read 29, one of 45 reads 44.
double Degrees(double radians) { return radians * 180.0 * 0.31830987; }

void AxesBlock(Items& items, float top, const mathx::Vector3& v, double (*shown)(double) = nullptr)
{
    const struct {
        const char* label;
        uint32_t colour;
        float value;
    } axes[] = {{"X ", Red, v.x}, {"Y ", Green, v.y}, {"Z ", Blue, v.z}};
    float y = top;
    for (const auto& a : axes) {
        Text(items, LabelX, y, a.colour, a.label);
        Text(items, NumberX, y, White, Whole(shown ? shown(a.value) : a.value));
        y -= LineHeight;
    }
}

} // namespace

std::vector<EditorInfoItem> EditorInfoItems()
{
    Items items;
    int cell = EditorCell();
    Text(items, 0, 285, Cyan, EditorMode == EditorModeEnemy ? "EDIT ENEMY" : "EDIT ENVIRONMENT", FontAlignCentre);
    Text(items, LabelX, 285, White, "Current Cell");
    Text(items, -250, 285, White, std::to_string(cell / CellLanes + 1));
    Text(items, LabelX, 260, White, "Global Shift");
    AxesBlock(items, 245, ScrollPosition);
    Text(items, LabelX, 190, White, "PointerGlobal");
    AxesBlock(items, 175, EditorCursor);
    Text(items, LabelX, 120, White, "PointerLocal");
    AxesBlock(items, 105, mathx::Vec3Subtract(EditorCursor, Cells[cell].origin));
    Text(items, LabelX, 50, White, "PointLinkMesh");
    Text(items, LabelX, 35, Red, std::to_string(EditorSelectedSlot));
    Text(items, LabelX, 10, White, "AngelRotMesh");
    AxesBlock(items, -5, EditorRotation, Degrees);
    return items;
}

int Editor::DrawEditorInfo()
{
    if (!Device)
        return 1;
    // A window mode switch changes the screen scales the glyphs were measured for.
    if (EditorFont.GlyphWidth() != EditorFont.Size() * ScreenScaleX)
        EditorFont.Rescale();
    Camera::ApplyScreenTransforms();
    Device->SetRenderState(RenderState::Lighting, 0);
    Device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    Device->SetRenderState(RenderState::SrcBlend, gfx::BlendSrcAlpha);
    Device->SetRenderState(RenderState::DestBlend, gfx::BlendInvSrcAlpha);
    EditorFontTexture.Set();
    for (const EditorInfoItem& item : EditorInfoItems())
        EditorFont.DrawText(item.x, item.y, item.colour, item.text.c_str(), item.align);
    return 1;
}
