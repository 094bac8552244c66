// Paints and writes the shared atlases, the terrain ground tiles (DXT1) and the water surface
// (DXT5).
#include "tools/datagen/Atlases.h"
#include "tools/datagen/Catalogue.h"
#include "tools/datagen/TextureNames.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace datagen {

namespace {

// FNV-1a over the bytes of the string. The result depends on nothing but the characters, so an
// atlas gets the same seed, and so the same noise, on every run; changing its path also changes
// its paint.
uint32_t SeedOf(const std::string& s)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h;
}

// Each atlas must hold exactly the cells its models name.
void CheckCellCounts()
{
    // Detail(0) stands for all five looks, since MakeDetail gives them one cell list and varies
    // the colours and path. The second test in the loop guards the grid: Insect has 48 cells in 8
    // x 8 = 64 slots, while a cell past the last slot would lie below the canvas.
    const std::pair<const Atlas*, int> expected[] = {
        {&Insect::Atlas(), Insect::Count},         {&Wing::Atlas(), Wing::Count},
        {&Flower::Bud(), Flower::Count},           {&Flower::Open(), Flower::Count},
        {&Plant::Atlas(), Plant::Count},           {&Boss::Atlas(), Boss::Count},
        {&Scenery::Atlas(), Scenery::Count},       {&ShopSign::Atlas(), ShopSign::Count},
        {&Terrain::Detail(0), Terrain::Count},     {&BeeSkin::Atlas(), BeeSkin::Count},
        {&ArmingSkin::Atlas(), ArmingSkin::Count}, {&BonusSkin::Atlas(), BonusSkin::Count},
        {&PillSkin::Atlas(), PillSkin::Count},     {&DebrisSkin::Atlas(), DebrisSkin::Count},
        {&MissileSkin::Atlas(), MissileSkin::Count},
    };
    for (const auto& [atlas, count] : expected)
        if (static_cast<int>(atlas->cells.size()) != count || count > atlas->grid * atlas->grid) {
            std::fprintf(stderr, "datagen: atlas %s has %zu cells, its models name %d\n", atlas->path.c_str(),
                         atlas->cells.size(), count);
            std::exit(1);
        }
}

Canvas PaintWater()
{
    Canvas c(256, 256);
    c.Paint(0, 0, 256, 256, [](float x, float y) {
        float n = ValueNoise(x, y, 32, 77) * 0.6f + ValueNoise(x, y, 8, 78) * 0.4f;
        // Whole numbers of cycles, four down the height and two in the sideways bend, let the wave
        // pattern continue across tile edges.
        float wave = std::sin((y / 256 * 4 + 0.3f * std::sin(x / 256 * 2 * Pi * 2)) * 2 * Pi);
        Colour deep = Rgb(0x2A70B8, 0.62f), light = Rgb(0xB8E4F8, 0.8f);
        Colour col = Mix(deep, Rgb(0x3A90D0, 0.62f), n);
        if (wave > 0.8f)
            col = Mix(col, light, (wave - 0.8f) * 4);
        return col;
    });
    return c;
}

} // namespace

void WriteAtlasTextures(Context& ctx)
{
    CheckCellCounts();
    for (const Atlas* atlas : AllAtlases()) {
        Canvas c = PaintAtlas(*atlas, SeedOf(atlas->path));
        if (atlas == &ShopSign::Atlas()) {
            // The sign board reads "SHOP".
            UvRect r = CellUv(*atlas, ShopSign::SignFace, 0);
            // SignFace is cell 4 of a 4 x 4 grid, so its centre is pixel (32, 96). The text must
            // follow PaintAtlas, which would otherwise paint over it.
            float cx = (r.u0 + r.u1) * 0.5f * atlas->size, cy = (r.v0 + r.v1) * 0.5f * atlas->size;
            ctx.text.Draw(c, "SHOP", cx, cy, 13, Rgb(0x3A1A04), Align::Centre);
        }
        WriteTexture(ctx, atlas->path, c, atlas->format);
    }
    for (int look = 0; look < Terrain::Looks; ++look)
        WriteTexture(ctx, Terrain::GroundTexture(look), Terrain::PaintGround(look), TextureFormat::Dxt1);
    WriteTexture(ctx, tex::Water, PaintWater(), TextureFormat::Dxt5);
}

} // namespace datagen
