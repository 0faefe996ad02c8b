#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qingya::ui {

struct color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr color() = default;
    constexpr explicit color(std::uint32_t rgb) : r(rgb >> 16 & 255), g(rgb >> 8 & 255), b(rgb & 255) {}

    // Six hexadecimal digits, or eight with the opacity last; a leading '#' is allowed.
    static std::optional<color> parse(std::string_view hex);
    // Channels from 0 to 1; values outside are clamped.
    static color from_unit(double red, double green, double blue, double alpha = 1);

    constexpr color with_alpha(double opacity) const {
        color result = *this;
        result.a = static_cast<std::uint8_t>(opacity * 255);
        return result;
    }
    constexpr bool operator==(const color&) const = default;
};

color mix(color from, color to, double share);

// From 1 (alike) to 21 (black on white).
double contrast(color first, color second);

// `ink`, lightened if its contrast on the dark `ground` is under 3:1.
color legible_on(color ground, color ink);

}  // namespace qingya::ui
