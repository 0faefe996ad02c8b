#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// UTF-8 text and the one way in which numbers are printed.
namespace qingya::text {

// Seven significant digits, no exponent, no trailing zeros.
std::string number(float value);
// Exactly `digits` decimals, halves rounded away from zero.
std::string fixed(float value, int digits);
// At most two decimals, for a sum whose last digits are only rounding error: 8.609999 reads 8.61.
std::string approximate(float value);

namespace detail {
template <class T>
decltype(auto) printable(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return number(static_cast<float>(value));
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else {
        return (value);
    }
}
}  // namespace detail

// Fills {0}, {1} ... Floats print as by `number`, enumerations as their values.
template <class... Args>
std::string format(std::string_view pattern, const Args&... args) {
    return fmt::format(fmt::runtime(pattern), detail::printable(args)...);
}

// Counted in characters, never bytes.
int length(std::string_view s);
std::vector<std::string> characters(std::string_view s);
// The size in bytes of the character that starts at byte `at`.
std::size_t character_size(std::string_view s, std::size_t at);

inline bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }
// Empty pieces are kept, so there is always at least one.
std::vector<std::string> split(std::string_view s, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
// Replaced text is not searched again. An empty `old_text` changes nothing.
std::string replace_all(std::string_view s, std::string_view old_text, std::string_view new_text);

std::optional<int> try_parse_int(std::string_view s);
// Refuses infinities and NaN.
std::optional<float> try_parse_float(std::string_view s);
// These throw on anything but a number.
int parse_int(std::string_view s);
float parse_float(std::string_view s);

}  // namespace qingya::text
