#pragma once
// Shared texture atlases: grids of painted swatches that many models map their solids into, so
// that a level needs few textures while every model keeps its own colours. The models name a
// cell; the texture writer paints every cell from the same table.
#include "tools/datagen/Canvas.h"
#include "tools/datagen/DdsWriter.h"
#include "tools/datagen/MeshBuilder.h"

#include <string>
#include <vector>

namespace datagen {

enum class Pattern {
    Plain,    // base with a little grain
    Grain,    // base with strong grain
    Stripes,  // bands of base and accent across v (param bands)
    Bands,    // bands across u
    Spots,    // accent spots on base (param spots)
    Veins,    // a leaf: accent mid rib and side veins
    Scales,   // rows of accent arcs
    Rings,    // concentric accent rings (param rings)
    Gradient, // base at the top to accent at the bottom
    Glow,     // accent centre fading to base at the edge
    Checker,  // param x param checker
    Hair,     // fine streaks along v
    Metal,    // brushed gradient with rivets
    Ripples,  // water: accent wave crests, repeating across the inset cell (tiles meet seamlessly)
    Cobbles,  // rounded stones of accent on base mortar
    Honeycomb // hexagon cells of accent outlined in base
};

struct Swatch {
    uint32_t base = 0x808080;
    uint32_t accent = 0x404040;
    Pattern pattern = Pattern::Plain;
    float param = 4;
    float alpha = 1;     // alpha of the whole cell (wings)
    bool cutout = false; // spots only: the base is transparent (alpha-tested decals)
};

struct Atlas {
    std::string path;
    int size = 256;
    int grid = 8; // cells per side
    TextureFormat format = TextureFormat::Argb8;
    std::vector<Swatch> cells;
};

Atlas MakeAtlas(const std::string& path, int grid, std::vector<Swatch> cells,
                TextureFormat format = TextureFormat::Argb8);

// The rectangle of a cell, inset so that filtering stays inside it.
constexpr float CellInset = 0.14f;
UvRect CellUv(const Atlas& atlas, int cell, float inset = CellInset);
Canvas PaintAtlas(const Atlas& atlas, uint32_t seed);
// Paints one swatch into a rectangle of a canvas (also used by single-purpose textures).
void PaintSwatch(Canvas& canvas, int x0, int y0, int x1, int y1, const Swatch& s, uint32_t seed);

// Insects, walkers, crawlers and flyers.
namespace Insect {
enum Cell {
    RedSpotted, RedShell, GreenShell, BlueShell, BlackShell, PurpleShell, OrangeShell, OliveShell,
    SpiderBrown, SpiderDark, SpiderMarked, LegDark, LegBrown, LegRed, Joint, Claw,
    EyeBlack, EyeRed, EyeGreen, EyeWhite, EyeAmber, Mandible, Antenna, Yellow,
    WaspStripes, DragonBlue, DragonGreen, DragonRed, DragonSegments, FlyBody, FlyStripes, StriderBody,
    SnailShell, SnailShellRed, SnailBody, SlugBody, CaterpillarGreen, CaterpillarDots, CaterpillarBlue, CaterpillarHead,
    WaterBeetle, WaterBeetleRim, ButterflyBody, Fur, White, Pink, Horn, Belly,
    Count
};
const datagen::Atlas& Atlas();
} // namespace Insect

// Translucent wings (alpha sprites).
namespace Wing {
enum Cell { Clear, Smoky, BlueMorpho, Monarch, Rose, Lemon, Ember, Violet, Glass, Amber, Dusk, Moss, Count };
const datagen::Atlas& Atlas();
} // namespace Wing

// Flowers: two atlases with the same layout, the bud (closed) and the open flower.
namespace Flower {
enum Cell {
    Petal0, Petal1, Petal2, Petal3, Petal4, Petal5, Petal6, Petal7, Petal8, Petal9, Petal10,
    Head0, Head1, Head2, Head3, Head4, Head5, Head6, Head7, Head8, Head9, Head10,
    Stem, Leaf, Sepal,
    Count
};
const datagen::Atlas& Bud();
const datagen::Atlas& Open();
} // namespace Flower

// Mushrooms, harmful plants, leaves on the water.
namespace Plant {
enum Cell {
    Cap0, Cap1, Cap2, Cap3, Cap4, Cap5, Cap6, Cap7, Cap8, Cap9,
    Stem, StemDark, Gills, Jaw, JawInside, Teeth, Stalk, TrapLeaf,
    LilyGreen, LilyLight, LilyRed, LilyYellow, Sundew, Dew,
    Count
};
const datagen::Atlas& Atlas();
} // namespace Plant

// The five bosses.
namespace Boss {
enum Cell {
    Armour, ArmourDark, Core, CoreRed, Shell, ShellSpiral, Hide, HideStriped,
    Leg, Eye, Gun, GunMuzzle, Plate, Spikes, Glow, Belly,
    Count
};
const datagen::Atlas& Atlas();
} // namespace Boss

// Scenery of the corridor: stones, wood, grass, foliage, water plants.
namespace Scenery {
enum Cell {
    StoneGrey, StoneBrown, StoneMoss, StoneDark, Bark, BarkDark, WoodLight, WoodCut,
    Grass, GrassDry, GrassBlue, Foliage, FoliageLight, FoliageAutumn, FoliageDark, FoliageBlossom,
    Reed, Cattail, Fern, Thistle, ThistleHead, Sunflower, SunflowerCentre, Berry,
    Clover, Moss, Paint, Rope, Shroom, Crystal, Pebble, Sand,
    Count
};
const datagen::Atlas& Atlas();
} // namespace Scenery

// The shop point.
namespace ShopSign {
enum Cell { Pad, PadRim, Wood, Honey, SignFace, Metal, Glow, Cloth, Count };
const datagen::Atlas& Atlas();
} // namespace ShopSign

// Terrain of the five looks (meadow, pond, forest, garden, dusk): a ground tile and a detail atlas.
namespace Terrain {
enum Cell {
    Path, PathEdge, Water, WaterEdge, Stones, Mud, Patch, Flowers,
    Arena, ArenaRing, Finish, FinishStripe, Sand, Moss, Roots, Paving,
    Count
};
constexpr int Looks = 5;
const datagen::Atlas& Detail(int look);
std::string GroundTexture(int look);
Canvas PaintGround(int look);
} // namespace Terrain

// The bee's body (also the crash pieces) and the shop's bee.
namespace BeeSkin {
enum Cell { Fuzz, Stripes, Black, Eye, Stinger, Antenna, Belly, Glint, Count };
const datagen::Atlas& Atlas();
const datagen::Atlas& Shop(); // the same layout for the shop's model
} // namespace BeeSkin

// The bee's weapons (also the shop's weapon models).
namespace ArmingSkin {
enum Cell { Mount, Steel, Dark, Brass, Red, Green, Blue, Glow, Count };
const datagen::Atlas& Atlas();
const datagen::Atlas& Shop();
} // namespace ArmingSkin

// Bonuses and the honey gauge.
namespace BonusSkin {
enum Cell { Honey, HoneyDark, Jar, Comb, Crate, Stripe, Blue, Green, Red, Gold, Silver, Clover, Pink, Heart, Wax, Lid,
            Count };
const datagen::Atlas& Atlas();
} // namespace BonusSkin
namespace PillSkin {
enum Cell { Frame, FrameDark, Fill, FillLight, Count };
const datagen::Atlas& Atlas();
} // namespace PillSkin

// Debris pieces.
namespace DebrisSkin {
enum Cell { Wood, Stone, Leaf, Bark, Shell, Metal, Petal, Earth, Count };
const datagen::Atlas& Atlas();
} // namespace DebrisSkin

// Shots: glowing halos (for the additive plasma) and solid cores.
namespace MissileSkin {
enum Cell {
    GlowYellow, GlowOrange, GlowWhite, GlowRed, GlowGreen, GlowPurple, GlowMagenta, GlowCyan,
    CoreYellow, CoreOrange, CoreWhite, CoreSteel, CoreGreen, CorePurple, CoreRed, CoreCyan,
    Count
};
const datagen::Atlas& Atlas();
} // namespace MissileSkin

// Every atlas above, for the texture writer.
std::vector<const Atlas*> AllAtlases();

} // namespace datagen
