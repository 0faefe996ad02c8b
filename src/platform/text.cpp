/*
 * Formats and parses numbers and cuts up UTF-8 text. Formatting goes through `decimal`, which
 * holds a float as seven significant decimal digits, so rounding and trimming work on digits and
 * not on binary fractions. `characters` and `length` step through text by `character_size`, and
 * `replace_all` is a split followed by a join.
 */
#include "platform/text.hpp"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace qingya::text {
namespace {

constexpr int significant_digits = 7;

// A magnitude written out in full, with the decimal point after `point` digits.
struct decimal {
    std::string digits;
    int point = 0;

    // Needs a finite value, since it looks for an exponent. 123.456 is printed as "1.234560e+02",
    // giving digits "1234560" and point 3. 0.05 would give point -1, so two zeros go in front and
    // point becomes 1: "005000000", read as 0.05000000.
    explicit decimal(float value) {
        const std::string scientific = fmt::format("{:.{}e}", std::fabs(value), significant_digits - 1);
        digits = scientific.substr(0, 1) + scientific.substr(2, significant_digits - 1);
        point = std::stoi(scientific.substr(scientific.find('e') + 1)) + 1;
        if (point < 1) {
            digits.insert(0, 1 - point, '0');
            point = 1;
        }
        if (std::ssize(digits) < point) digits.resize(point, '0');
    }

    // Keeps one digit more than asked for, and that digit alone decides; halves go away from zero.
    // 9.96 to one decimal keeps "996", drops the 6 and carries through both nines to "100" with
    // point 2, which prints as 10.0.
    void round_to(int decimals) {
        digits.resize(point + decimals + 1, '0');
        bool carry = digits.back() >= '5';
        digits.pop_back();
        for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        if (carry) {
            digits.insert(0, 1, '1');
            ++point;
        }
    }

    std::string print(bool negative) const {
        // A value that rounds to zero loses its sign: -0.04 with one decimal prints as "0.0".
        const bool zero = digits.find_first_not_of('0') == std::string::npos;
        std::string printed = (negative && !zero ? "-" : "") + digits.substr(0, point);
        return std::ssize(digits) > point ? printed + "." + digits.substr(point) : printed;
    }
};

std::string not_finite(float value) { return std::isnan(value) ? "NaN" : value < 0 ? "-∞" : "∞"; }

template <class Number>
std::optional<Number> try_parse(std::string_view s) {
    while (s.starts_with(' ') || s.starts_with('+')) s.remove_prefix(1);
    while (s.ends_with(' ')) s.remove_suffix(1);
    Number value{};
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be a number, so "12px" fails. The last test turns away "inf" and "nan",
    // which from_chars accepts for floats.
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class Number>
Number parse(std::string_view s) {
    if (const auto value = try_parse<Number>(s)) return *value;
    throw std::invalid_argument(format("\"{0}\" is not a number", s));
}

}  // namespace

std::string number(float value) {
    if (!std::isfinite(value)) return not_finite(value);
    decimal written(value);
    while (std::ssize(written.digits) > written.point && written.digits.back() == '0') written.digits.pop_back();
    return written.print(value < 0);
}

std::string fixed(float value, int digits) {
    if (!std::isfinite(value)) return not_finite(value);
    decimal written(value);
    // Rounds the seven digits, not the stored value: 2.675 is held as about 2.67499995 but still
    // gives "2.68".
    written.round_to(digits);
    return written.print(value < 0);
}

// At most two decimals, without the trailing zeros `fixed` would keep: 3.14159 gives "3.14" and
// 2.5 stays "2.5".
std::string approximate(float value) { return number(std::round(value * 100) / 100); }

// Counts the byte at `at` and the continuation bytes (10xxxxxx) after it. The result is at least
// 1, even for malformed text, so loops that step by it come to an end.
std::size_t character_size(std::string_view s, std::size_t at) {
    std::size_t end = at + 1;
    while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
    return end - at;
}

int length(std::string_view s) {
    int count = 0;
    for (std::size_t at = 0; at < s.size(); at += character_size(s, at)) ++count;
    return count;
}

std::vector<std::string> characters(std::string_view s) {
    std::vector<std::string> list;
    for (std::size_t at = 0; at < s.size(); at += list.back().size())
        list.emplace_back(s.substr(at, character_size(s, at)));
    return list;
}

// Empty pieces are kept: "a,,b" gives three, and an empty text gives one. An empty separator
// leaves the text whole; searching for it would match at 0 forever.
std::vector<std::string> split(std::string_view s, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t at; !separator.empty() && (at = s.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(s.substr(0, at));
        s.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(s);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

// Inserted text is not searched again, so `new_text` may contain `old_text`.
std::string replace_all(std::string_view s, std::string_view old_text, std::string_view new_text) {
    return join(split(s, old_text), new_text);
}

std::optional<int> try_parse_int(std::string_view s) { return try_parse<int>(s); }
std::optional<float> try_parse_float(std::string_view s) { return try_parse<float>(s); }
int parse_int(std::string_view s) { return parse<int>(s); }
float parse_float(std::string_view s) { return parse<float>(s); }

}  // namespace qingya::text
