#pragma once

#include "ui/geometry.hpp"
#include "world/home_build.hpp"

class QPainter;

namespace qingya::estate_art {

// From one plot to the next.
inline constexpr double plot_pitch = 200;

// The country that the estate lies in; it stays put while the estate is moved.
void countryside(QPainter& painter, ui::rect box);
// The walled yard `court`, with the hills and trees that fill the rest of `box`.
void grounds(QPainter& painter, ui::rect box, ui::rect court);
void plot(QPainter& painter, ui::rect box, block_type land, int building);

}  // namespace qingya::estate_art
