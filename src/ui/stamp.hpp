#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "ui/color.hpp"
#include "ui/geometry.hpp"

class QPainter;

namespace qingya::ui {

// A shape that many nodes show. Copying its pixels is many times quicker than drawing smooth outlines anew.
struct stamp {
    // With the colours, this must tell apart any two stamps that look different. A literal.
    std::string_view name;
    std::array<color, 3> colors{};
    // Further than this from its sides the shape does not change along that axis, so that boxes of any length share
    // one picture. 0 where it changes throughout.
    point border{};

    // `artist` must keep within the box that it is given.
    void draw(QPainter& painter, rect box, const std::function<void(QPainter&, rect)>& artist) const;
};

}  // namespace qingya::ui
