/*
 * Draws a two-tone bar whose filled part follows a share kept between 0 and 1, and repaints when
 * that share changes.
 */
#include "screens/battle/tile_meter.hpp"

#include <algorithm>

#include "ui/drawing.hpp"

namespace qingya {

void tile_meter::set(double value, double most) {
    // A limit or value of zero or less gives an empty bar, and 150 of 120 gives a full one.
    const double share = most > 0 && value > 0 ? std::min(1.0, value / most) : 0;
    if (std::exchange(share_, share) != share) repaint();
}

void tile_meter::paint(QPainter& painter) {
    const ui::painter_scope scope(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(ui::to_qt(bounds()), ui::to_qt(ui::mix(ui::theme::well, fill_, 0.2)));
    ui::rect filled{0, 0, width() * share_, height()};
    painter.fillRect(ui::to_qt(filled), ui::to_qt(fill_));
    painter.fillRect(ui::to_qt(filled.cut_top(3)), ui::to_qt(ui::mix(fill_, ui::theme::text, 0.25)));
}

}  // namespace qingya
