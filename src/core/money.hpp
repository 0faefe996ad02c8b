#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "platform/record.hpp"

namespace qingya {

namespace money_tool {
inline constexpr int g_s = 10;    // silver in a gold
inline constexpr int s_c = 1000;  // copper in a silver
}  // namespace money_tool

// An amount in three coins. The fields may have any sign until `simple` tidies them.
struct money {
    std::int64_t gold = 0;
    std::int64_t silver = 0;
    std::int64_t copper = 0;
    QINGYA_FIELDS(money, gold, silver, copper)

    money() = default;
    constexpr money(std::int64_t g, std::int64_t s, std::int64_t c) : gold(g), silver(s), copper(c) {}
    // A tidy amount worth `total` copper.
    static money from_copper(std::int64_t total);

    std::int64_t get_all_copper() const;
    // Changes small coins into large ones. A total of 0 or less is held as copper alone.
    void simple();
    bool is_less_zero() const { return get_all_copper() < 0; }
    money get_negation() const { return {-gold, -silver, -copper}; }
    std::string get_string() const;

    money operator-() const { return get_negation(); }
    money operator+(const money& other) const {
        return {gold + other.gold, silver + other.silver, copper + other.copper};
    }
    money operator-(const money& other) const { return *this + -other; }
    // Worked in single precision and cut toward zero.
    money operator*(float factor) const;
    money operator/(float divisor) const;

    bool operator==(const money& other) const { return get_all_copper() == other.get_all_copper(); }
    std::strong_ordering operator<=>(const money& other) const { return get_all_copper() <=> other.get_all_copper(); }
};

}  // namespace qingya
