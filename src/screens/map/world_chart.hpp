#pragma once

#include "ui/geometry.hpp"

class QPainter;

// The painting of the world, on a sheet whose y points down.
namespace qingya::world_chart {

inline constexpr ui::rect sheet{0, 0, 5200, 3900};

// Where a position of the area table lies on the sheet.
constexpr ui::point on_sheet(ui::point position) { return {2600 + position.x, 2100 - position.y}; }

// Paints that part of the sheet opaquely, in the sheet's coordinates. Parts painted apart fit together.
void paint(QPainter& painter, ui::rect part);

}  // namespace qingya::world_chart
