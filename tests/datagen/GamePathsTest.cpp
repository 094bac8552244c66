// Every file the game opens is in the set. The sound names come from the sound manager's own
// tables; the others as the game's screens and world name them (mixed letter cases included;
// the game matches without regard to case); the level models from the ten level mesh tables.
#include "GeneratedSet.h"

#include "sound/SoundManager.h"
#include "tools/datagen/LevelMeshTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>

using namespace datagentest;

namespace {

// Models by the names the game gives them (".X"; read from ".mes").
const std::vector<std::string> FixedModels = {
    "data/sistem/Default_Mesh.X", "DATA/Sistem/Pointer.x", "DATA/LevelData/CellPointer.x", "DATA/LevelData/CellSelect.x",
    "DATA/Player/Bee_01.X", "DATA/Player/Player_Debr_01.X", "DATA/Player/Player_Rep_01.X", "DATA/Player/Bee_Arming_01.X",
    "DATA/SFX/missile.X", "DATA/SFX/plasma.X", "DATA/SFX/Debris.X", "DATA/LevelData/ShPlane.X",
    "DATA/Player/Bonus.X", "DATA/Player/Pilule_01.X", "DATA/HUT/Shop_Ship_01.X", "DATA/HUT/Shop_Arming_01.X",
};

const std::vector<std::string> FixedFiles = {
    // system, menu, intro
    "DATA/sistem/Erorr_Texture.dds", "DATA/sistem/Cursor.dds", "DATA/sistem/FontTop.dds", "DATA/Sistem/FontTop.dds",
    "DATA/Sistem/White.dds", "DATA/LevelData/Color.dds", "DATA/sistem/color.dds", "DATA/HUT/GameName.dds",
    "DATA/HUT/Main.dds", "DATA/HUT/Bac_Main_02.dds", "DATA/HUT/weapon_01.dds", "DATA/HUT/Bac_Main_03.dds",
    "DATA/Hut/GameDev.dds", "DATA/Hut/medals_01.dds", "DATA/Hut/progress_01.dds", "DATA/Hut/Bac_Main_04.dds",
    "DATA/Hut/Bac_Main_05.dds", "DATA/Hut/Bac_Main_06.dds", "DATA/Hut/Joy_hive.dds", "DATA/Hut/Joy_ExpertShot.dds",
    "DATA/Hut/Joy_BesPollinator.dds", "DATA/Hut/Joy_BesHoneyCollector.dds", "DATA/Hut/Joy_Warning.dds",
    "DATA/Hut/Bac_Main_Victory.dds", "DATA/Hut/Bac_Main_Fail.dds", "kvdata/logo_na.png", "kvdata/logo_a.png",
    "kvdata/splash1.jpg", "kvdata/splash2.jpg",
    // heads-up display and hints
    "DATA/HUT/SmHelp.dds", "DATA/HUT/honeyprogress.dds", "DATA/HUT/HutIcon.dds", "DATA/HUT/boss_progress.dds",
    "DATA/HUT/honeyNegative.dds", "DATA/HUT/helpful_01.dds", "DATA/HUT/helpful_02.dds", "DATA/HUT/helpful_03.dds",
    // shop and in-game menu
    "DATA/HUT/Shop_Bac_Main.dds", "DATA/HUT/ShopPlayer_01.dds", "DATA/Player/A_Ion.dds", "DATA/HUT/ShopArming_01.dds",
    "DATA/HUT/Shop_01.dds", "DATA/HUT/Shop_02.dds", "DATA/HUT/Main_02.dds",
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

TEST(GamePaths, LevelMeshTablesFollowTheirPatterns)
{
    struct Row {
        int level, row;
        const char* path;
        int group, type;
    };
    // The rows that start or end a range, the single rows, and what changes between levels.
    const Row rows[] = {
        {1, 0, "DATA/LEVELDATA/Level_1_Forv_01.X", 1, 1},     {1, 11, "DATA/LEVELDATA/Level_1_Forv_12.X", 1, 12},
        {1, 12, "DATA/LEVELDATA/Level_1_B1.X", 1, 45},        {1, 13, "DATA/LEVELDATA/Level_1_B2.X", 1, 46},
        {1, 14, "DATA/LEVELDATA/Envir_Water_01.X", 1, 144},   {1, 15, "DATA/LEVELDATA/Envir_Water_02.X", 1, 145},
        {1, 16, "DATA/LEVELDATA/Envir_Static_01.X", 1, 81},   {1, 31, "DATA/LEVELDATA/Envir_Static_16.X", 1, 96},
        {1, 32, "DATA/LEVELDATA/Envir_Shadow_01.X", 2, 202},  {1, 59, "DATA/LEVELDATA/Envir_Shadow_28.X", 2, 229},
        {1, 60, "DATA/ENEMY/flower_01.X", 2, 303},            {1, 70, "DATA/ENEMY/flower_11.X", 2, 313},
        {1, 71, "DATA/ENEMY/Mushroom_01.X", 2, 325},          {1, 80, "DATA/ENEMY/Mushroom_10.X", 2, 334},
        {1, 81, "DATA/ENEMY/Flytrap_01.X", 2, 338},           {1, 82, "DATA/ENEMY/Snail_01.X", 2, 464},
        {1, 83, "DATA/ENEMY/strekozoid_01.X", 2, 472},        {1, 85, "DATA/ENEMY/strekozoid_03.X", 2, 474},
        {1, 86, "DATA/ENEMY/caterpillar_01.X", 2, 478},       {1, 87, "DATA/ENEMY/BugEarth_01.X", 2, 486},
        {1, 88, "DATA/ENEMY/Bug_fly_01.X", 2, 494},           {1, 89, "DATA/ENEMY/earth_spider_01.X", 2, 502},
        {1, 90, "DATA/ENEMY/vodomer_01.X", 2, 524},           {1, 91, "DATA/ENEMY/water_bug.X", 2, 350},
        {1, 92, "DATA/ENEMY/buterfly01.X", 2, 508},           {1, 93, "DATA/ENEMY/buterfly02.X", 2, 509},
        {1, 94, "DATA/ENEMY/ladybug.X", 2, 514},              {1, 95, "DATA/ENEMY/Water_leaf_01.X", 2, 518},
        {1, 98, "DATA/ENEMY/Water_leaf_04.X", 2, 521},        {1, 99, "DATA/ENEMY/Shop.X", 2, 1001},
        {1, 100, "DATA/ENEMY/snail_boss.X", 2, 991},          {2, 0, "DATA/LEVELDATA/Level_1_Forv_01.X", 1, 1},
        {2, 90, "DATA/ENEMY/buterfly01.X", 2, 508},           {2, 91, "DATA/ENEMY/buterfly02.X", 2, 509},
        {2, 92, "DATA/ENEMY/vodomer_01.X", 2, 524},           {2, 93, "DATA/ENEMY/water_bug.X", 2, 350},
        {2, 100, "DATA/ENEMY/snail_boss.X", 2, 991},          {3, 0, "DATA/LEVELDATA/Level_2_Forv_01.X", 1, 1},
        {3, 100, "DATA/ENEMY/EarthSpiderBoss.X", 2, 992},     {5, 13, "DATA/LEVELDATA/Level_3_B2.X", 1, 46},
        {6, 100, "DATA/ENEMY/strekozoid_boss.X", 2, 993},     {8, 100, "DATA/ENEMY/catelpillar_boss.X", 2, 994},
        {9, 12, "DATA/LEVELDATA/Level_5_B1.X", 1, 45},        {10, 100, "DATA/ENEMY/bug_fly_boss.x", 2, 995},
    };
    for (const Row& r : rows) {
        auto table = datagen::LevelMeshRows(r.level);
        ASSERT_EQ(table.size(), 101u);
        EXPECT_EQ(table[r.row].path, r.path) << "level " << r.level << " row " << r.row;
        EXPECT_EQ(table[r.row].group, r.group) << "level " << r.level << " row " << r.row;
        EXPECT_EQ(table[r.row].typeId, r.type) << "level " << r.level << " row " << r.row;
    }
    // Within a range the two-digit number and the type id rise together; group 1 comes first.
    for (int level = 1; level <= 10; ++level) {
        auto table = datagen::LevelMeshRows(level);
        for (int row = 0; row < 101; ++row)
            EXPECT_EQ(table[row].group, row < 32 ? 1 : 2) << "level " << level << " row " << row;
        for (int i = 1; i <= 28; ++i)
            EXPECT_EQ(table[31 + i].path, "DATA/LEVELDATA/Envir_Shadow_" + Two(i) + ".X");
        std::set<int> types;
        for (const auto& row : table)
            EXPECT_TRUE(types.insert(row.typeId).second) << "level " << level << " repeats type " << row.typeId;
    }
}

TEST(GamePaths, EveryFileTheGameOpensExists)
{
    std::vector<std::string> wanted = FixedFiles;
    for (const std::string& m : FixedModels)
        wanted.push_back(MesOf(m));
    for (int level = 1; level <= 10; ++level) {
        for (const auto& row : datagen::LevelMeshRows(level))
            wanted.push_back(MesOf(row.path));
        wanted.push_back("DATA/LevelData/EnvLevData_" + Two(level) + ".dat");
        wanted.push_back("DATA/Enemy/EneLevData_" + Two(level) + ".dat");
    }
    for (int stage = 0; stage <= 10; ++stage)
        wanted.push_back("DATA/HUT/hive_stage_" + Two(stage) + ".dds");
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
        datagen::MeshFileData mesh = Model(f.substr(0, f.size() - 3) + "X");
        for (size_t s = 0; s < mesh.subsets.size(); ++s) {
            std::string tex = mesh.TextureOf(s);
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
    // The level's texture list matches names on their beginnings, holds at most 100 names of at
    // most 63 characters.
    for (int level = 1; level <= 10; ++level) {
        std::set<std::string> names;
        for (const auto& row : datagen::LevelMeshRows(level)) {
            datagen::MeshFileData mesh = Model(row.path);
            for (size_t s = 0; s < mesh.subsets.size(); ++s)
                names.insert(Lower(mesh.TextureOf(s)));
        }
        EXPECT_LE(names.size(), 100u) << "level " << level;
        for (const std::string& a : names) {
            EXPECT_LE(a.size(), 63u);
            for (const std::string& b : names)
                EXPECT_FALSE(a != b && b.compare(0, a.size(), a) == 0) << a << " begins " << b;
        }
    }
}
