#include "world/LevelTextureNames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LevelTextureNames, CaseAndPrefixShareAnEntry)
{
    LevelTextureNames list;
    struct Step {
        const char* name;
        int index;
    };
    const Step steps[] = {
        {"DATA/LevelData/Grass.dds", 0},
        {"data/leveldata/GRASS.DDS", 0}, // letter case aside
        {"DATA/LevelData/Grass", 0},     // a beginning of a listed name
        {"DATA/Enemy/Leaf", 1},
        {"DATA/Enemy/Leaf.dds", 2},      // longer than the name listed first: an entry of its own
        {"DATA/ENEMY/LEAF.DDS", 2},
        {"DATA/Enemy/Lea", 1},           // the first listed match wins
        {"", 0},
    };
    for (const Step& s : steps)
        EXPECT_EQ(list.IndexOf(s.name), s.index) << s.name;
    EXPECT_EQ(list.Count(), 3u);
    EXPECT_EQ(list.Name(0), "DATA/LevelData/Grass.dds");
    EXPECT_EQ(list.Name(2), "DATA/Enemy/Leaf.dds");
}

TEST(LevelTextureNames, GrowsPastAHundredNamesAndKeeps63Characters)
{
    LevelTextureNames list;
    for (int i = 0; i < 150; ++i)
        EXPECT_EQ(list.IndexOf(("DATA/T/tex_" + std::to_string(1000 + i) + ".dds").c_str()), i);
    EXPECT_EQ(list.Count(), 150u);
    EXPECT_EQ(list.IndexOf("DATA/T/TEX_1149.DDS"), 149);

    std::string longName(80, 'a');
    int i = list.IndexOf(longName.c_str());
    EXPECT_EQ(list.Name(i).size(), 63u);
    EXPECT_EQ(list.IndexOf(longName.c_str()), i);
}

} // namespace
