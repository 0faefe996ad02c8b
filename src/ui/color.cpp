/*
 * Parses, blends and compares colours. Blending works directly on the stored channels, while
 * contrast first converts them to linear light. legible_on() joins the two: it mixes ink towards
 * white until the contrast suffices.
 */
#include "ui/color.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qingya::ui {
namespace {

constexpr double least_contrast = 3;
// More than the least, or a lightened black would pass for disabled.
constexpr double lightened_contrast = 4.5;

std::uint8_t to_channel(double unit) {
    // Clamped before the conversion, since a value outside a byte would wrap; 0.5 gives 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0, 1.0) * 255));
}

double linear(std::uint8_t channel) {
    const double unit = channel / 255.0;
    return unit <= 0.04045 ? unit / 12.92 : std::pow((unit + 0.055) / 1.055, 2.4);
}

double luminance(color c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }

}  // namespace

std::optional<color> color::parse(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    const char* const end = hex.data() + hex.size();
    // from_chars stops at the first character that is no digit, so stopping short of the end means
    // a malformed colour.
    if (std::from_chars(hex.data(), end, value, 16).ptr != end) return std::nullopt;
    if (hex.size() == 6) return color(value);
    // For 11223380 the shift leaves 112233 as the colour, and the low byte, 80, is the opacity.
    color result(value >> 8);
    result.a = value & 255;
    return result;
}

color color::from_unit(double red, double green, double blue, double alpha) {
    color result;
    result.r = to_channel(red);
    result.g = to_channel(green);
    result.b = to_channel(blue);
    result.a = to_channel(alpha);
    return result;
}

color mix(color from, color to, double share) {
    const auto blend = [share](int first, int second) { return (first + (second - first) * share) / 255; };
    return color::from_unit(blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a));
}

double contrast(color first, color second) {
    // The added 0.05 keeps the divisor above zero: white on black is 1.05 / 0.05 = 21.
    const double one = luminance(first) + 0.05, other = luminance(second) + 0.05;
    return std::max(one, other) / std::min(one, other);
}

color legible_on(color ground, color ink) {
    color white(0xffffff);
    white.a = ink.a;
    constexpr int steps = 20;
    for (int step = 0; step < steps; ++step) {
        // Step 0 is the ink itself; each further step adds 5% white. Opacity stays as it was,
        // because white has been given the ink's own.
        const color lighter = mix(ink, white, static_cast<double>(step) / steps);
        const double needed = step == 0 ? least_contrast : lightened_contrast;
        if (luminance(lighter) > luminance(ground) && contrast(lighter, ground) >= needed) return lighter;
    }
    return white;
}

}  // namespace qingya::ui
