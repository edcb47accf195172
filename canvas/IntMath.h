#pragma once

#include <cstdint>

// Rounding divisions for the rasterisers, which work in exact integers.
namespace intmath {

inline std::int64_t floorDiv(std::int64_t n, std::int64_t d)
{
    std::int64_t q = n / d;
    if ((n % d != 0) && ((n < 0) != (d < 0)))
        --q;
    return q;
}

inline std::int64_t ceilDiv(std::int64_t n, std::int64_t d)
{
    return -floorDiv(-n, d);
}

}  // namespace intmath
