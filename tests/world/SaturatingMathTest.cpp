// The sums that stop at the ends of the int range, and the float-to-int conversion defined for
// every value a float or a double can hold.
#include "world/IniValue.h"
#include "world/SaturatingMath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

TEST(SaturatingMath, SumsAndDifferencesStopAtTheEnds)
{
    // The last rows show why a difference cannot be made by negating b and adding: INT_MIN has no
    // positive counterpart in an int. 10 - INT_MIN is 2^31 + 10 and stops at INT_MAX, while -2 -
    // INT_MAX is one below INT_MIN and stops there.
    const struct {
        int32_t a, b, sum, difference;
    } cases[] = {
        {200, 25, 225, 175},
        {-7, 3, -4, -10},
        {INT_MAX - 10, 25, INT_MAX, INT_MAX - 35},
        {INT_MAX, INT_MAX, INT_MAX, 0},
        {INT_MIN, -1, INT_MIN, INT_MIN + 1},
        {INT_MIN, INT_MIN, INT_MIN, 0},
        {10, INT_MIN, INT_MIN + 10, INT_MAX},
        {-2, INT_MAX, INT_MAX - 2, INT_MIN},
        {0, INT_MIN, INT_MIN, INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + ", " + std::to_string(c.b));
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum);
        EXPECT_EQ(SaturatingSubtract(c.a, c.b), c.difference);
    }
}

TEST(SaturatingMath, TruncationIsDefinedForEveryValue)
{
    // A plain cast is undefined for NaN and for values whose whole part does not fit, so the rows
    // crowd the edges. 2147483647.5 still truncates to INT_MAX, but 2^31 is already one too many
    // and must be caught before the cast.
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int32_t whole;
    } cases[] = {
        {0.0, 0},
        {-0.0, 0},
        {8.9, 8},
        {-8.9, -8}, // toward zero
        {2147483646.9, 2147483646},
        {2147483647.0, INT_MAX},
        {2147483647.5, INT_MAX},
        {static_cast<double>(static_cast<float>(INT_MAX)), INT_MAX}, // 2^31: a float's INT_MAX
        {-2147483648.0, INT_MIN},
        {-2147483648.9, INT_MIN},
        {-2147483647.9, -2147483647},
        {3e9, INT_MAX},
        {-3e9, INT_MIN},
        {1e300, INT_MAX},
        {-1e300, INT_MIN},
        {inf, INT_MAX},
        {-inf, INT_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {-std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::denorm_min(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TruncateToInt(c.value), c.whole);
    }
}

TEST(IniValue, AmountsAndSignedValuesKeepTheirRange)
{
    // Amounts are held to 0..10000000 and signed values to -10000000..10000000, so "-120" gives 0
    // and -120. Digits too many for an int stop at the limit, and text without a number gives 0.
    const struct {
        const char* text;
        int32_t amount, signedValue;
    } cases[] = {
        {"25", 25, 25},
        {"-120", 0, -120},
        {"0", 0, 0},
        {"10000000", 10000000, 10000000},
        {"10000001", 10000000, 10000000},
        {"-10000001", 0, -10000000},
        {"2147483647", 10000000, 10000000},
        {"-2147483648", 0, -10000000},
        {"99999999999", 10000000, 10000000},
        {"abc", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IniAmount(c.text), c.amount);
        EXPECT_EQ(IniSignedValue(c.text), c.signedValue);
    }
    // The largest value survives a float and two hundred of them an int.
    EXPECT_EQ(static_cast<int32_t>(static_cast<float>(IniValueLimit)), IniValueLimit);
    // The LL makes the product 64 bits wide, so it cannot overflow before the comparison:
    // 2000000000 against 2147483647.
    EXPECT_LE(200LL * IniValueLimit, INT_MAX);
}

} // namespace
