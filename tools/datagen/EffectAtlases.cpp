// The atlases of the bee, its weapons, the bonuses, the gauge, the debris and the shots.
#include "tools/datagen/Atlases.h"

namespace datagen {

namespace BeeSkin {
namespace {
// One list serves both Atlas and Shop, so the two textures keep the same cells in the same order
// and a change here shows in both. Cells are picked by number, so new swatches belong at the end
// unless the cell constants move too.
std::vector<Swatch> Cells()
{
    return {
        {0xF8C020, 0xC88A10, Pattern::Hair},    {0xF8C020, 0x181410, Pattern::Stripes, 3},
        {0x1A1612, 0x3A342A, Pattern::Hair},    {0x101014, 0x6A7A9A, Pattern::Glow},
        {0x2A2018, 0x9A8A70, Pattern::Gradient}, {0x1A1612, 0x4A4030, Pattern::Plain},
        {0xE8A818, 0x8A5A08, Pattern::Gradient}, {0xFFFFFF, 0xF8E8A0, Pattern::Glow},
    };
}
} // namespace
// The return type has to be written datagen::Atlas, because inside this namespace the plain name
// Atlas finds the function.
const datagen::Atlas& Atlas()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // A local static is also ready when another file's static initialiser asks for it, which a
    // namespace-scope object would not guarantee.
    static const datagen::Atlas a = MakeAtlas("DATA/Player/Bee_01.dds", 4, Cells());
    return a;
}
// A separate object from Atlas with its own path. Models take their texture name from the atlas
// they use, so the two must not be mixed within one part.
const datagen::Atlas& Shop()
{
    static const datagen::Atlas a = MakeAtlas("DATA/HUT/ShopPlayer_01.dds", 4, Cells());
    return a;
}
} // namespace BeeSkin

namespace ArmingSkin {
namespace {
// Shares its name with the list in BeeSkin without a clash, since each sits in an unnamed
// namespace inside its own skin namespace. Here too Atlas and Shop are built from the same
// swatches.
std::vector<Swatch> Cells()
{
    return {
        {0x5A4A3A, 0x2A2018, Pattern::Stripes, 2}, {0xA8B0B8, 0x4A5058, Pattern::Metal},
        {0x2A2C30, 0x5A5E64, Pattern::Metal},      {0xD8A848, 0x6A4A10, Pattern::Metal},
        {0xC82818, 0x5A0A04, Pattern::Gradient},   {0x38A838, 0x0A4A0A, Pattern::Gradient},
        {0x2A6AD8, 0x0A1A5A, Pattern::Gradient},   {0x60F0FF, 0xFFFFFF, Pattern::Glow},
    };
}
} // namespace
// Later calls return the same object, so its path and cells stay the same for all the models that
// use it.
const datagen::Atlas& Atlas()
{
    static const datagen::Atlas a = MakeAtlas("DATA/Player/Bee_Arming_01.dds", 4, Cells());
    return a;
}
// Differs from Atlas only in the path; a cell number means the same swatch in both.
const datagen::Atlas& Shop()
{
    static const datagen::Atlas a = MakeAtlas("DATA/HUT/ShopArming_01.dds", 4, Cells());
    return a;
}
} // namespace ArmingSkin

namespace BonusSkin {
// WriteBonuses draws its thirteen kinds, and the unused kind 0, from these sixteen swatches.
// Several kinds share one, so recolouring a swatch can change more than one bonus: the gold serves
// a star, the coin and the middle of the flower.
const datagen::Atlas& Atlas()
{
    static const datagen::Atlas a = MakeAtlas("DATA/Player/Bonus.dds", 4,
                                              {
                                                  {0xF8B818, 0xFFF0A0, Pattern::Glow},
                                                  {0xC07808, 0xF8B818, Pattern::Gradient},
                                                  {0xE0F0F8, 0x8AB0C8, Pattern::Gradient},
                                                  {0xF0B020, 0x8A5A08, Pattern::Honeycomb, 3},
                                                  {0x6A7A3A, 0x3A4418, Pattern::Metal},
                                                  {0xF8D018, 0x202020, Pattern::Stripes, 3},
                                                  {0x2A7AF8, 0xC0E0FF, Pattern::Glow},
                                                  {0x28C850, 0xC0FFC8, Pattern::Glow},
                                                  {0xE82030, 0xFFC0C8, Pattern::Glow},
                                                  {0xF8C818, 0xFFF8C0, Pattern::Glow},
                                                  {0xC8CCD8, 0xFFFFFF, Pattern::Glow},
                                                  {0x38A830, 0x1A6014, Pattern::Veins, 3},
                                                  {0xF870B8, 0xFFE0F0, Pattern::Glow},
                                                  {0xE01838, 0xFF90A0, Pattern::Glow},
                                                  {0xF0E0B0, 0xC8A860, Pattern::Plain},
                                                  {0x8A5A30, 0x4A2A10, Pattern::Stripes, 2},
                                              });
    return a;
}
} // namespace BonusSkin

namespace PillSkin {
// Two frame swatches and two fill swatches, one of each for either gauge that WriteGauge builds.
const datagen::Atlas& Atlas()
{
    static const datagen::Atlas a = MakeAtlas("DATA/Player/Pilule_01.dds", 2,
                                              {
                                                  {0x2A2018, 0x6A5030, Pattern::Gradient},
                                                  {0x141008, 0x3A2A18, Pattern::Plain},
                                                  {0xF8B818, 0xF8E070, Pattern::Gradient},
                                                  {0xF8E070, 0xFFFFFF, Pattern::Glow},
                                              });
    return a;
}
} // namespace PillSkin

namespace DebrisSkin {
// WriteDebris walks through these cells with k % DebrisSkin::Count. The count has to agree with
// this list: if it is too small, the last swatches go unused, and if it is too large, it asks for
// a cell that has no swatch.
const datagen::Atlas& Atlas()
{
    static const datagen::Atlas a = MakeAtlas("DATA/SFX/Debris.dds", 4,
                                              {
                                                  {0xB08A58, 0x6A4A28, Pattern::Hair},
                                                  {0x8A8A86, 0x4A4A48, Pattern::Grain},
                                                  {0x4AA030, 0x1A5A14, Pattern::Veins, 3},
                                                  {0x5A3A20, 0x2A1A0A, Pattern::Hair},
                                                  {0xC82818, 0x3A0A08, Pattern::Spots, 3},
                                                  {0x9AA0A8, 0x4A5058, Pattern::Metal},
                                                  {0xF070A8, 0xFFF0F8, Pattern::Gradient},
                                                  {0x6A4A2A, 0x3A2814, Pattern::Grain},
                                              });
    return a;
}
} // namespace DebrisSkin

namespace MissileSkin {
// WriteShots takes a core cell and a glow cell for each of its eight shot types. In an additive
// layer black adds nothing, so a halo fades out without a visible border; the cores are drawn
// opaque and therefore need a real colour in both places.
const datagen::Atlas& Atlas()
{
    // Glows on black for the additive layer; solid cores for the opaque one.
    static const datagen::Atlas a = MakeAtlas("DATA/SFX/missile.dds", 4,
                                              {
                                                  {0x000000, 0xF8E040, Pattern::Glow},
                                                  {0x000000, 0xF88020, Pattern::Glow},
                                                  {0x000000, 0xF0F8FF, Pattern::Glow},
                                                  {0x000000, 0xF83020, Pattern::Glow},
                                                  {0x000000, 0x40F060, Pattern::Glow},
                                                  {0x000000, 0xB040F8, Pattern::Glow},
                                                  {0x000000, 0xF830C0, Pattern::Glow},
                                                  {0x000000, 0x30E0F0, Pattern::Glow},
                                                  {0xF8E040, 0xFFFFC0, Pattern::Glow},
                                                  {0xF88020, 0xFFE0A0, Pattern::Glow},
                                                  {0xF0F0F0, 0xFFFFFF, Pattern::Plain},
                                                  {0x8A9098, 0x3A4048, Pattern::Metal},
                                                  {0x30C050, 0xC0FFC0, Pattern::Glow},
                                                  {0x8A30D0, 0xF0C0FF, Pattern::Glow},
                                                  {0xD82018, 0xFFC0A0, Pattern::Glow},
                                                  {0x20B8D0, 0xC0F8FF, Pattern::Glow},
                                              });
    return a;
}
} // namespace MissileSkin

} // namespace datagen
