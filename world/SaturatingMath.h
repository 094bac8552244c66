#pragma once
// Sums and conversions that stop at the ends of the int range instead of leaving it: the counts
// they carry start from profiles and data files, which may hold anything.
#include <cstdint>

int32_t SaturatingAdd(int32_t a, int32_t b);
int32_t SaturatingSubtract(int32_t a, int32_t b);

// Toward zero, as a cast does inside the range; beyond it (an infinity too) the end it passed,
// and NaN 0.
int32_t TruncateToInt(double value);
