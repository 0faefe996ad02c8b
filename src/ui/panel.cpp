/*
 * Paints the boxes that hold other controls, and the tint that dims the window. Panels, cards and
 * shades stop the pointer, while a notice turns that off for itself and its children. A card keeps
 * its colours and chosen state in fields, and its setters ask for a repaint.
 */
#include "ui/panel.hpp"

#include "ui/drawing.hpp"
#include "ui/stamp.hpp"

namespace qingya::ui {

panel::panel(layout flow, double padding) : control(flow, padding) { catch_pointer(); }

void panel::paint(QPainter& painter) { draw_panel(painter, bounds()); }

notice::notice(layout flow, double padding) : panel(flow, padding) { let_pointer_through(); }

void notice::paint(QPainter& painter) {
    const QPainterPath outline = plaque(bounds().inset(1), 20);
    // Three faint strokes laid over each other: all of them lie within 4 of the outline, two reach
    // 7 and one reaches 10, so the shadow fades outwards.
    for (const double blur : {20, 14, 8})
        painter.strokePath(outline,
                           QPen(to_qt(theme::well.with_alpha(0.25)), blur, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.fillPath(outline, to_qt(theme::notice));
    painter.strokePath(outline, QPen(to_qt(theme::bright_gold), 3));
}

card::card(layout flow, double padding) : control(flow, padding) { catch_pointer(); }

card& card::sunken() {
    fill_ = mix(theme::well, theme::panel, 0.35);
    return repainted();
}

card& card::choose(bool is_chosen) {
    chosen_ = is_chosen;
    return repainted();
}

card& card::accent(color line) {
    line_ = legible_on(theme::panel, line);
    return repainted();
}

void card::paint(QPainter& painter) {
    color fill = chosen_ ? mix(fill_, theme::button_chosen, 0.5) : fill_;
    if (is_held() || is_hovered()) fill = is_held() ? theme::well : mix(fill, theme::text, 0.05);
    const color line = chosen_ ? theme::bright_gold : line_;
    stamp{chosen_ ? "chosen card" : "card", {fill, line}, {12, 12}}.draw(
        painter, bounds(), [&](QPainter& sheet, rect box) {
            draw_rounded(sheet, box.inset(1.5), 8, to_qt(fill), line, chosen_ ? 3 : 1.5);
        });
}

// hit counts every point as inside a node that covers the window, so together with catch_pointer
// nothing behind is reached.
shade::shade(color tint) : control(canvas_area), tint_(tint) {
    cover_window();
    catch_pointer();
}

void shade::paint(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(visible_area(painter), to_qt(tint_));
}

}  // namespace qingya::ui
