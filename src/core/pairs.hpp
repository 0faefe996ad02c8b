/*
 * Holds two small value pairs, one of floats and one of strings, with recorded fields and
 * comparison by value.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/record.hpp"

namespace qingya {

// A position, a range, or an (id, count) pair.
struct doubles {
    float x = 0;
    float y = 0;
    QINGYA_FIELDS(doubles, x, y)

    doubles() = default;
    // Whole numbers become floats here, so beyond 16777216 neighbouring ids can merge.
    template <class X, class Y>
    constexpr doubles(X first, Y second) : x(static_cast<float>(first)), y(static_cast<float>(second)) {}

    float get_mulp() const { return x * y; }
    bool operator==(const doubles&) const = default;
};

struct double_string {
    std::string s1;
    std::string s2;
    QINGYA_FIELDS(double_string, s1, s2)

    bool operator==(const double_string&) const = default;
};

}  // namespace qingya

template <>
struct std::hash<qingya::doubles> {
    // Must agree with operator==; the factor makes the order of x and y count.
    std::size_t operator()(const qingya::doubles& pair) const {
        return std::hash<float>()(pair.x) * 31 + std::hash<float>()(pair.y);
    }
};
