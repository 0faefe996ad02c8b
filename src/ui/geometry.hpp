#pragma once

#include <cmath>

namespace qingya::ui {

// A position in canvas units: x grows to the right and y downwards. Takes any kind of number.
struct point {
    double x = 0, y = 0;

    constexpr point() = default;
    constexpr point(auto left, auto top) : x(left), y(top) {}

    constexpr point operator+(point other) const { return {x + other.x, y + other.y}; }
    constexpr point operator-(point other) const { return {x - other.x, y - other.y}; }
    constexpr point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr bool operator==(const point&) const = default;
    double length() const { return std::hypot(x, y); }
};

// A box. Screens are laid out by cutting strips off one: each `cut_` returns the strip and keeps the rest.
struct rect {
    static constexpr double usual_gap = 16;

    double x = 0, y = 0, w = 0, h = 0;

    constexpr rect() = default;
    constexpr rect(auto left, auto top, auto width, auto height) : x(left), y(top), w(width), h(height) {}

    constexpr double right() const { return x + w; }
    constexpr double bottom() const { return y + h; }
    constexpr point origin() const { return {x, y}; }
    constexpr point center() const { return {x + w / 2, y + h / 2}; }
    constexpr bool contains(point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    static constexpr rect around(point middle, double width, double height) {
        return {middle.x - width / 2, middle.y - height / 2, width, height};
    }
    constexpr rect centered(double width, double height) const { return around(center(), width, height); }
    constexpr rect inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    constexpr rect inset(double margin) const { return inset(margin, margin); }
    constexpr rect moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }

    constexpr rect cut_top(double height, double gap = usual_gap) {
        const rect strip{x, y, w, height};
        y += height + gap;
        h -= height + gap;
        return strip;
    }
    constexpr rect cut_bottom(double height, double gap = usual_gap) {
        h -= height + gap;
        return {x, bottom() + gap, w, height};
    }
    constexpr rect cut_left(double width, double gap = usual_gap) {
        const rect strip{x, y, width, h};
        x += width + gap;
        w -= width + gap;
        return strip;
    }
    constexpr rect cut_right(double width, double gap = usual_gap) {
        w -= width + gap;
        return {right() + gap, y, width, h};
    }

    // The index-th of `count` equal columns or rows.
    constexpr rect column(int index, int count, double gap = usual_gap) const {
        const double width = (w - gap * (count - 1)) / count;
        return {x + index * (width + gap), y, width, h};
    }
    constexpr rect row(int index, int count, double gap = usual_gap) const {
        const double height = (h - gap * (count - 1)) / count;
        return {x, y + index * (height + gap), w, height};
    }
};

// Every screen is drawn on this canvas, which is scaled evenly into the window.
inline constexpr rect canvas_area{0, 0, 2340, 1080};

enum class align { start, center, end };

constexpr double aligned_offset(align side, double spare) {
    return side == align::start ? 0 : side == align::center ? spare / 2 : spare;
}

}  // namespace qingya::ui
