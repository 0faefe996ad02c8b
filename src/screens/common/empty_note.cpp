/*
 * Draws a label's text with three hills and a pale disc above it. The painter's origin is moved
 * twice, first for the text and then for the picture, so the order of the steps in paint matters.
 */
#include "screens/common/empty_note.hpp"

#include "ui/drawing.hpp"

namespace qingya {
namespace {

constexpr double picture_height = 170;

void paint_hill(QPainter& painter, double middle, double reach, double height) {
    QPainterPath outline({middle - reach, 0});
    outline.cubicTo(middle - reach * 0.45, -height * 0.2, middle - reach * 0.3, -height, middle, -height);
    outline.cubicTo(middle + reach * 0.25, -height, middle + reach * 0.35, -height * 0.25, middle + reach, 0);
    painter.fillPath(outline, ui::vertical_wash(-height, 0, ui::theme::teal, ui::theme::teal.with_alpha(0)));
}

}  // namespace

empty_note::empty_note(std::string note) : label(std::move(note), 36, ui::theme::muted) { centered(); }

// Picture and text are centred as a pair.
void empty_note::paint(QPainter& painter) {
    painter.translate(0, picture_height / 2);
    label::paint(painter);
    // The origin is now 16 above the text's first line, at the hills' feet, so the picture has
    // negative heights. With a height of 500 and a text of 60, that is 85 + 220 - 16 = 289.
    painter.translate(width() / 2, (height() - measure(width()).y) / 2 - 16);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ui::to_qt(ui::theme::gold.with_alpha(0.45)));
    painter.drawEllipse(QPointF(96, -132), 20, 20);
    paint_hill(painter, -120, 110, 84);
    paint_hill(painter, 110, 120, 72);
    paint_hill(painter, -14, 140, 146);
}

}  // namespace qingya
