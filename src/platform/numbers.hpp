#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace qingya {

// Cuts toward zero. Values out of range stop at the limits and NaN gives 0, where a plain cast is undefined.
template <class Whole = int>
Whole to_int(double value) {
    using limits = std::numeric_limits<Whole>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(limits::max())) return limits::max();
    if (value <= static_cast<double>(limits::min())) return limits::min();
    return static_cast<Whole>(value);
}

// Halves go to the even neighbour.
inline int round_to_int(float value) { return to_int(std::nearbyint(value)); }

inline int saturating_add(int a, int b) { return to_int(static_cast<double>(a) + b); }

}  // namespace qingya
