// Every file the game opens is in the set. The sound names, the screens' pictures (menu, intro,
// heads-up display, hints, shop, in-game menu) and the shop's models come from the game's own
// tables; the others as the world names them (mixed letter cases included; the game matches
// without regard to case); the level models from the ten level mesh tables.
#include "GeneratedSet.h"

#include "screens/GameShop.h"
#include "screens/Hut.h"
#include "screens/InGameMenu.h"
#include "screens/Intro.h"
#include "screens/Menu.h"
#include "screens/Overlay.h"
#include "screens/PlayerPage.h"
#include "sound/SoundManager.h"
#include "world/LevelMeshTables.h"
#include "world/LevelTextureNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <string>

using namespace datagentest;

namespace {

// Models by the names the game gives them (".X"; read from ".mes").
const std::vector<std::string> FixedModels = {
    "data/sistem/Default_Mesh.X", "DATA/Sistem/Pointer.x", "DATA/LevelData/CellPointer.x", "DATA/LevelData/CellSelect.x",
    "DATA/Player/Bee_01.X", "DATA/Player/Player_Debr_01.X", "DATA/Player/Player_Rep_01.X", "DATA/Player/Bee_Arming_01.X",
    "DATA/SFX/missile.X", "DATA/SFX/plasma.X", "DATA/SFX/Debris.X", "DATA/LevelData/ShPlane.X",
    "DATA/Player/Bonus.X", "DATA/Player/Pilule_01.X",
};

const std::vector<std::string> FixedFiles = {
    // system (the menu's and the intro's come from their own tables)
    "DATA/Sistem/FontTop.dds", "DATA/Sistem/White.dds", "DATA/LevelData/Color.dds",
    // the bee, shots, effects, shadows, bonuses
    "DATA/Player/wings_01.dds", "DATA/Player/Bee_01.dds", "DATA/Player/Bee_Arming_01.dds", "DATA/SFX/missile.dds",
    "DATA/SFX/Debris.dds", "DATA/SFx/EnemyHit.dds", "DATA/SFx/PlayerHit.dds", "DATA/SFx/Sparkle.dds",
    "DATA/SFx/ShadowSprite.dds", "DATA/LevelData/ShPlane.dds", "DATA/Player/Bonus.dds", "DATA/Player/Pilule_01.dds",
    // INI files
    "DATA/Player/Shot.ini", "DATA/Player/Bonus.ini", "DATA/Enemy/Enemy.ini", "DATA/LevelData/level.ini",
};


std::string MesOf(const std::string& model) { return model.substr(0, model.size() - 1) + "mes"; }

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

TEST(GamePaths, EveryFileTheGameOpensExists)
{
    std::vector<std::string> wanted = FixedFiles;
    for (const std::string& m : FixedModels)
        wanted.push_back(MesOf(m));
    for (int level = 1; level <= 10; ++level) {
        for (const LevelMeshDef& row : BuiltInLevelMeshDefs[level - 1])
            wanted.push_back(MesOf(row.path));
        wanted.push_back("DATA/LevelData/EnvLevData_" + Two(level) + ".dat");
        wanted.push_back("DATA/Enemy/EneLevData_" + Two(level) + ".dat");
    }
    for (const char* path : MenuTexturePaths)
        if (path)
            wanted.push_back(path);
    for (const char* path : IntroTexturePaths)
        wanted.push_back(path);
    for (const char* path : HutTexturePaths)
        wanted.push_back(path);
    for (const char* path : HintPicturePaths)
        wanted.push_back(path);
    for (const char* path : ShopTexturePaths)
        wanted.push_back(path);
    for (const char* path : ShopMeshPaths)
        wanted.push_back(MesOf(path));
    for (const char* path : InGameMenuTexturePaths)
        wanted.push_back(path);
    for (int stage = 0; stage <= 10; ++stage) {
        char path[40];
        HiveStagePath(stage, path);
        wanted.push_back(path);
    }
    for (const char* effect : EffectPaths)
        wanted.push_back(effect);
    for (const char* theme : MusicPaths)
        wanted.push_back(theme);
    for (const std::string& path : wanted)
        EXPECT_TRUE(Exists(path)) << path;
}

TEST(GamePaths, EveryTextureAModelNamesExists)
{
    int models = 0;
    for (const std::string& f : Files()) {
        if (f.size() < 4 || f.compare(f.size() - 4, 4, ".mes") != 0)
            continue;
        ++models;
        MeshFileData mesh = Model(f.substr(0, f.size() - 3) + "X");
        for (size_t s = 0; s < mesh.subsets.size(); ++s) {
            std::string tex = TextureOf(mesh, s);
            EXPECT_LE(tex.size(), 63u) << f;
            EXPECT_EQ(tex.rfind("DATA/", 0), 0u) << f << " names " << tex;
            EXPECT_TRUE(Exists(tex)) << f << " names " << tex;
        }
    }
    EXPECT_GT(models, 150);
}

TEST(GamePaths, OneSpellingPerFolderAndNothingTheGameMustNotFind)
{
    std::set<std::string> folders, lowered;
    for (const std::string& f : Files()) {
        std::string folder = f.substr(0, f.rfind('/'));
        if (folders.insert(folder).second) {
            EXPECT_TRUE(lowered.insert(Lower(folder)).second) << "folder written in two spellings: " << folder;
        }
        for (const char* banned : {"website.url", "play.url", "plexa.exe"})
            EXPECT_EQ(Lower(f).find(banned), std::string::npos) << f;
    }
    EXPECT_FALSE(Exists("website.url"));
    EXPECT_FALSE(Exists("play.url"));
    EXPECT_FALSE(Exists("fscommand/plexa.exe"));
}

TEST(GamePaths, LevelTextureListsFitTheGame)
{
    // The game's level texture list, built as the game builds it (names matched on their
    // beginnings): every subset finds its own texture, never another's, within 100 names.
    for (int level = 1; level <= 10; ++level) {
        LevelTextureNames list;
        for (const LevelMeshDef& row : BuiltInLevelMeshDefs[level - 1]) {
            MeshFileData mesh = Model(row.path);
            for (size_t s = 0; s < mesh.subsets.size(); ++s) {
                std::string name = TextureOf(mesh, s);
                EXPECT_LE(name.size(), LevelTextureNames::NameLimit);
                int index = list.IndexOf(name.c_str());
                EXPECT_EQ(Lower(list.Name(static_cast<size_t>(index))), Lower(name)) << row.path;
            }
        }
        EXPECT_LE(list.Count(), 100u) << "level " << level;
    }
}
