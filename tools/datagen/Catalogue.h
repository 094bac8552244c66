#pragma once
// The writers of the data set, one per kind of content.
#include "tools/datagen/DataSet.h"

namespace datagen {

void WriteSystemFiles(Context& ctx);   // error texture, plain textures, cursor, default and editor models
void WriteFontAtlas(Context& ctx);     // the glyph atlas
void WriteMenuPictures(Context& ctx);  // backgrounds, hive stages, title, message panels, menu icons
void WriteHudPictures(Context& ctx);   // heads-up display atlas, bars, hint panels
void WriteShopPictures(Context& ctx);  // shop icon atlases and model textures
void WriteSplashAndLogo(Context& ctx); // the JPEG splash pictures and PNG logos
void WritePlayerModels(Context& ctx);  // the bee, its weapons, droids, crash pieces, shop models
void WriteEffectModels(Context& ctx);  // shots, debris, bonuses, gauges, effect sprites
void WriteAtlasTextures(Context& ctx); // the shared atlases and terrain ground tiles
void WriteTerrainModels(Context& ctx); // corridor pieces, boss arenas, level ends
void WriteSceneryModels(Context& ctx); // water, static scenery, shadow-casting scenery
void WritePlantModels(Context& ctx);   // flowers, mushrooms, flytrap, water leaves
void WriteInsectModels(Context& ctx);  // walkers, crawlers, flyers, butterflies, ladybug
void WriteBossModels(Context& ctx);    // the five bosses and the shop point
void WriteSounds(Context& ctx);        // effects and music
void WriteIniFiles(Context& ctx);      // Shot.ini, Bonus.ini, Enemy.ini, level.ini
void WriteLevels(Context& ctx);        // the level data files of the ten levels

} // namespace datagen
