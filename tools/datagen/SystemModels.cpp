// The system textures (error marker, plain white, colour swatches, cursor) and the models every
// part of the game may fall back on: the default model, the editor's markers, the shadow plane.
#include "tools/datagen/Catalogue.h"
#include "tools/datagen/Solids.h"
#include "tools/datagen/TextureNames.h"

#include <cmath>

namespace datagen {

namespace {

Colour Hue(float h, float s, float v)
{
    h = h - std::floor(h);
    float r = std::clamp(std::abs(h * 6 - 3) - 1, 0.0f, 1.0f);
    float g = std::clamp(2 - std::abs(h * 6 - 2), 0.0f, 1.0f);
    float b = std::clamp(2 - std::abs(h * 6 - 4), 0.0f, 1.0f);
    auto f = [&](float c) { return v * (1 - s + s * c); };
    return {f(r), f(g), f(b), 1};
}

// The editor's swatch: 4 x 4 square cells of one hue each, the hues spread around the circle.
// A marker takes its colour by naming the cell whose hue it wants.
constexpr int SwatchCells = 4, SwatchCellTexels = 16;
constexpr int SwatchRed = 0, SwatchGreen = 7, SwatchBlue = 14; // hues 0, 1/3 and 2/3 of the way round

float SwatchHue(int cell) { return static_cast<float>(cell) * 0.19f; }

// The middle of a swatch cell, clear of its neighbours' texels and their filtered mips.
UvRect SwatchCell(int cell)
{
    float u = static_cast<float>(cell % SwatchCells) / SwatchCells, v = static_cast<float>(cell / SwatchCells) / SwatchCells;
    float inset = 0.3f / SwatchCells;
    return {u + inset, v + inset, u + 1.0f / SwatchCells - inset, v + 1.0f / SwatchCells - inset};
}

void WriteSystemTextures(Context& ctx)
{
    // A missing texture must be obvious: loud magenta and black squares.
    Canvas error(64, 64);
    error.Paint(0, 0, 64, 64, [](float x, float y) {
        bool odd = (static_cast<int>(x) / 8 + static_cast<int>(y) / 8) % 2;
        return odd ? Rgb(0xFF00FF) : Rgb(0x000000);
    });
    WriteTexture(ctx, tex::ErrorTexture, error);

    WriteTexture(ctx, tex::White, Canvas(16, 16, Rgb(0xFFFFFF)));

    // The intro's backdrop stretches a corner of this one: hues across, light to deep down.
    Canvas colour(256, 256);
    colour.Paint(0, 0, 256, 256, [](float x, float y) { return Hue(x / 256, 0.35f + 0.65f * y / 256, 1.0f - 0.45f * y / 256); });
    WriteTexture(ctx, tex::SystemColour, colour);

    // The editor's markers: bright squares that stand out over any terrain.
    Canvas swatch(SwatchCells * SwatchCellTexels, SwatchCells * SwatchCellTexels);
    swatch.Paint(0, 0, swatch.Width(), swatch.Height(), [](float x, float y) {
        int cell = static_cast<int>(x) / SwatchCellTexels + SwatchCells * (static_cast<int>(y) / SwatchCellTexels);
        return Hue(SwatchHue(cell), 0.9f, 1.0f);
    });
    WriteTexture(ctx, tex::EditorColour, swatch);

    // A cross-hair with its hot spot at the centre.
    Canvas cursor(64, 64, Rgb(0xFFFFFF, 0));
    cursor.Ring(32, 32, 17, 23, Rgb(0x000000, 0.8f));
    cursor.Ring(32, 32, 18.5f, 21.5f, Rgb(0xF8D030));
    for (int k = 0; k < 4; ++k) {
        float dx = k == 0 ? 1.0f : k == 1 ? -1.0f : 0.0f, dy = k == 2 ? 1.0f : k == 3 ? -1.0f : 0.0f;
        cursor.Line(32 + dx * 8, 32 + dy * 8, 32 + dx * 30, 32 + dy * 30, 5, Rgb(0x000000, 0.8f));
        cursor.Line(32 + dx * 9, 32 + dy * 9, 32 + dx * 29, 32 + dy * 29, 2.5f, Rgb(0xFFFFFF));
    }
    cursor.FillCircle(32, 32, 2.5f, Rgb(0xFF3020));
    WriteTexture(ctx, tex::Cursor, cursor);

    WriteTexture(ctx, tex::ShadowPlane, Canvas(16, 16, Rgb(0x303030)));
}

void WriteDefaultModel(Context& ctx)
{
    // Generous: four parts that any kind can use, and muzzles of both keys.
    MeshBuilder m;
    UvRect all{0, 0, 1, 1};
    m.BeginPart(tex::ErrorTexture);
    AddBox(m, Translate(0, 12, 0), {12, 12, 12}, all);
    m.BeginPart(tex::ErrorTexture);
    AddBox(m, Translate(-16, 6, 0), {4, 6, 8}, all);
    m.BeginPart(tex::ErrorTexture);
    AddBox(m, Translate(16, 6, 0), {4, 6, 8}, all);
    m.BeginPart(tex::ErrorTexture);
    AddBox(m, Translate(0, 28, 0), {6, 4, 6}, all);
    m.AddAttachPoint(3, {0, 12, -14});
    m.AddAttachPoint(4, {0, 12, 14});
    WriteModel(ctx, "data/sistem/Default_Mesh.X", m);
}

void WriteEditorModels(Context& ctx)
{
    UvRect red = SwatchCell(SwatchRed), blue = SwatchCell(SwatchBlue), green = SwatchCell(SwatchGreen);
    // The placement cursor: a small arrow pointing down at the spot.
    MeshBuilder pointer;
    pointer.BeginPart(tex::EditorColour);
    AddCylinder(pointer, Chain(Scale(1, -1, 1), Translate(0, 12, 0)), 6, 0, 12, red, 10);
    AddCylinder(pointer, Translate(0, 12, 0), 2.5f, 2.5f, 18, red, 8);
    WriteModel(ctx, "DATA/Sistem/Pointer.x", pointer);

    // A flat frame around a whole cell (origin at the middle of its near edge).
    MeshBuilder frame;
    frame.BeginPart(tex::EditorColour);
    AddBox(frame, Translate(0, 1, 4), {200, 1, 4}, blue);
    AddBox(frame, Translate(0, 1, 396), {200, 1, 4}, blue);
    AddBox(frame, Translate(-196, 1, 200), {4, 1, 192}, blue);
    AddBox(frame, Translate(196, 1, 200), {4, 1, 192}, blue);
    WriteModel(ctx, "DATA/LevelData/CellPointer.x", frame);

    // The current cell: a flat frame just inside the cell pointer's, so that the terrain of
    // the cell being edited stays in sight.
    MeshBuilder select;
    select.BeginPart(tex::EditorColour);
    AddBox(select, Translate(0, 2, 16), {180, 0.5f, 4}, green);
    AddBox(select, Translate(0, 2, 384), {180, 0.5f, 4}, green);
    AddBox(select, Translate(-176, 2, 200), {4, 0.5f, 180}, green);
    AddBox(select, Translate(176, 2, 200), {4, 0.5f, 180}, green);
    WriteModel(ctx, "DATA/LevelData/CellSelect.x", select);
}

void WriteShadowPlane(Context& ctx)
{
    // One quad over a cell: u = (x + 200) / 400, v = (400 - z) / 400.
    MeshBuilder m;
    m.BeginPart(tex::ShadowPlane);
    AddGroundPatch(m, Identity(), -200, 0, 200, 400, 1, 1, {0, 0, 1, 1});
    WriteModel(ctx, "DATA/LevelData/ShPlane.X", m);
}

} // namespace

void WriteSystemFiles(Context& ctx)
{
    WriteSystemTextures(ctx);
    WriteDefaultModel(ctx);
    WriteEditorModels(ctx);
    WriteShadowPlane(ctx);
}

} // namespace datagen
