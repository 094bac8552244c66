// A score row made from the total honey of any profile: the row holds a defined whole number.
#include "screens/HighScorePages.h"
#include "world/ProfileFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace {

TEST(HighScoreRow, ATotalBeyondTheIntRangeEntersAsTheLargestScore)
{
    const float inf = std::numeric_limits<float>::infinity();
    for (float total : {3e9f, inf}) {
        SCOPED_TRACE(total);
        ProfileFile file{};
        for (int i = 0; i < HighScoreRows; ++i)
            file.highScore[i] = 100 - i;
        EXPECT_EQ(InsertScoreRow(file, total, "BEE"), 0);
        EXPECT_EQ(file.highScore[0], INT_MAX);
        EXPECT_EQ(file.highScore[1], 100);
    }
    ProfileFile file{};
    EXPECT_EQ(InsertScoreRow(file, std::numeric_limits<float>::quiet_NaN(), "BEE"), -1) << "beats no row";
    EXPECT_EQ(InsertScoreRow(file, 250.75f, "BEE"), 0);
    EXPECT_EQ(file.highScore[0], 250);
}

} // namespace
