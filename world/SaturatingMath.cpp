#include "world/SaturatingMath.h"

#include <cmath>
#include <limits>

namespace {

using Limits = std::numeric_limits<int32_t>;

int32_t Clamped(int64_t value)
{
    return value > Limits::max() ? Limits::max() : value < Limits::min() ? Limits::min() : static_cast<int32_t>(value);
}

} // namespace

int32_t SaturatingAdd(int32_t a, int32_t b) { return Clamped(static_cast<int64_t>(a) + b); }

int32_t SaturatingSubtract(int32_t a, int32_t b) { return Clamped(static_cast<int64_t>(a) - b); }

int32_t TruncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    // Both ends are exact in a double, and every double between them truncates into the range.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<int32_t>(value);
}
