#pragma once

#include "activities/travel.hpp"
#include "screens/map/geography.hpp"

// The single things that stand on the world map.
namespace qingya::landmarks {

void grow(QPainter& painter, const geography::tract& tract, ui::point foot, double size, unsigned seed);
// The picture over an area's name; it stands on the bottom edge of `box`.
void area(QPainter& painter, ui::rect box, const travel::open_area& shown);
void inscription(QPainter& painter, ui::rect box, const std::string& name);
void banner(QPainter& painter, ui::rect box);
void title_slip(QPainter& painter, ui::rect box);
void compass(QPainter& painter, ui::rect box);

}  // namespace qingya::landmarks
