#pragma once
// A fuzz target's check: a broken promise ends the run, so the fuzzer keeps the input.
#include <cstdlib>

inline void Require(bool ok)
{
    if (!ok)
        std::abort();
}
