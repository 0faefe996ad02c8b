/*
 * Pins down how numbers become text for the player, how strings are measured and replaced, and
 * which strings count as numbers. The cases are mostly tables of input and expected text, so a new
 * edge case is one more row.
 */
#include "platform/text.hpp"

#include <gtest/gtest.h>

namespace qingya {
namespace {

TEST(text, prints_floats_with_seven_digits_and_no_exponent) {
    // Seven significant digits turn 123456789 into 123456800 and hide the error in 0.1f + 0.2f.
    // Negative zero loses its sign.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0"},       {-0.0f, "0"},        {2.5f, "2.5"},           {0.1f + 0.2f, "0.3"},        {100.0f, "100"},
        {-0.05f, "-0.05"}, {1e-6f, "0.000001"}, {1.0f / 3, "0.3333333"}, {123456789.0f, "123456800"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(text::number(value), expected);
    EXPECT_EQ(text::format("{1}:{0}", 1.5f, "x"), "x:1.5");
    EXPECT_EQ(text::approximate(8.609999f), "8.61");
}

TEST(text, rounds_halves_away_from_zero) {
    // The float 9.995f is stored slightly below the half, yet must round up to 10.00. A value that
    // rounds to zero, such as -0.2, shows no minus.
    const std::tuple<float, int, const char*> cases[] = {
        {0.5f, 0, "1"},       {2.5f, 0, "3"},    {-2.5f, 0, "-3"},  {-0.2f, 0, "0"},
        {9.995f, 2, "10.00"}, {6.0f, 2, "6.00"}, {0.04f, 1, "0.0"},
    };
    for (const auto& [value, digits, expected] : cases) EXPECT_EQ(text::fixed(value, digits), expected);
}

TEST(text, counts_characters_and_replaces_without_searching_again) {
    EXPECT_EQ(text::length("青崖a岁"), 4);
    // Inserted text is not searched again, or replacing "a" with "aa" would never end. An empty
    // search string changes nothing.
    EXPECT_EQ(text::replace_all("aba", "a", "aa"), "aabaa");
    EXPECT_EQ(text::replace_all("ab", "", "x"), "ab");
}

TEST(text, parses_only_whole_finite_numbers) {
    EXPECT_EQ(text::parse_float(" -0.5"), -0.5f);
    // Trailing letters, non-finite words and a value beyond the range of float are refused; a
    // leading space is allowed.
    for (const char* bad : {"", "1x", "nan", "inf", "1e99"}) EXPECT_FALSE(text::try_parse_float(bad)) << bad;
    EXPECT_THROW(text::parse_int("1.5"), std::invalid_argument);
}

}  // namespace
}  // namespace qingya
