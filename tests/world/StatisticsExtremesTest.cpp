// The level statistics' log block with the honey of a profile no float-to-int conversion can
// carry: every value is printed as a defined whole number.
#include "WorldFixture.h"

#include "world/PlayerState.h"

#include <limits>

namespace {

class StatisticsExtremesTest : public WorldFixture {};

TEST_F(StatisticsExtremesTest, TheTotalHoneyOfAnyProfileIsLoggedAsAWholeNumberInTheIntRange)
{
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float totalHoney;
        const char* logged;
    } cases[] = {
        {1234.9f, "1234"}, // truncated, as ever
        {-0.5f, "0"},
        {3e9f, "2147483647"},
        {-3e9f, "-2147483648"},
        {inf, "2147483647"},
        {-inf, "-2147483648"},
        {std::numeric_limits<float>::quiet_NaN(), "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged);
        dir.Write("LogFile.txt", "");
        WorkingPlayerState.totalHoney = c.totalHoney;
        WorkingPlayerState.level = 2;
        LogLevelStatistics();
        EXPECT_TRUE(LogHas(std::string("NumTatalHuney  - ") + c.logged)) << Log();
        EXPECT_NE(Log().find(std::string(";") + c.logged + ";"), std::string::npos) << Log();
    }
}

} // namespace
