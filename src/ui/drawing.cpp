/*
 * Provides the drawing helpers that controls share: fonts, coordinate changes, outlines, gradients
 * and finished shapes. Panels and discs are drawn through a stamp, whose callback receives its own
 * painter and box; the simpler shapes go straight to the given painter. Several helpers leave
 * their pen, brush or transform set on that painter, so callers must not count on the earlier
 * state.
 */
#include "ui/drawing.hpp"

#include <map>

#include "ui/stamp.hpp"

namespace qingya::ui {

QFont font(int size, bool bold) {
    static std::map<std::pair<int, bool>, QFont> made;
    // Each pair of size and weight is set up once; later calls return a copy of the stored font.
    const auto [entry, is_new] = made.try_emplace({size, bold});
    QFont& result = entry->second;
    if (is_new) {
        result.setFamilies({QString::fromUtf8(theme::typeface)});
        result.setPixelSize(size);
        result.setBold(bold);
        result.setKerning(false);
        result.setHintingPreference(QFont::PreferNoHinting);
        result.setStyleStrategy(QFont::NoSubpixelAntialias);
    }
    return result;
}

QRectF visible_area(const QPainter& painter) {
    const QRectF device(0, 0, painter.device()->width(), painter.device()->height());
    // Under a scale of 0.5 a device 800 wide gives an area 1600 wide.
    return painter.worldTransform().inverted().mapRect(device);
}

void use_pixels(QPainter& painter) {
    // The device transform holds the world transform and the pixel density. This product cancels
    // both: at a density of 2 the new world transform is a scale of 0.5, and one unit is one
    // pixel.
    painter.setWorldTransform(painter.deviceTransform().inverted() * painter.worldTransform());
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
}

QPainterPath plaque(rect box, double notch) {
    // The circle is centred on the corner itself, so the quarter of it inside the box is what gets
    // cut away.
    const auto corner = [notch](double x, double y) { return to_qt(rect::around({x, y}, 2 * notch, 2 * notch)); };
    QPainterPath path({box.x + notch, box.y});
    // Qt counts angles anticlockwise from three o'clock: this arc starts left of the corner at 180
    // and ends below it at 270. arcTo() also draws the straight edge that leads to each arc.
    path.arcTo(corner(box.right(), box.y), 180, 90);
    path.arcTo(corner(box.right(), box.bottom()), 90, 90);
    path.arcTo(corner(box.x, box.bottom()), 0, 90);
    path.arcTo(corner(box.x, box.y), 270, 90);
    path.closeSubpath();
    return path;
}

QLinearGradient vertical_wash(double top, double bottom, color from, color to) {
    QLinearGradient wash(0, top, 0, bottom);
    wash.setColorAt(0, to_qt(from));
    wash.setColorAt(1, to_qt(to));
    return wash;
}

void draw_rounded(QPainter& painter, rect box, double radius, const QBrush& fill, color line, double line_width) {
    painter.setBrush(fill);
    // A Qt pen of width 0 still draws a line one pixel wide, so no line needs NoPen.
    painter.setPen(line_width > 0 ? QPen(to_qt(line), line_width) : QPen(Qt::NoPen));
    painter.drawRoundedRect(to_qt(box), radius, radius);
}

void draw_panel(QPainter& painter, rect box) {
    stamp{"panel", {}, {34, 34}}.draw(painter, box, [](QPainter& sheet, rect whole) {
        // Half of the pen's 2.2, so the stroke stays inside the box.
        const QPainterPath outline = plaque(whole.inset(1.1), 20);
        sheet.fillPath(outline, to_qt(theme::panel));
        sheet.strokePath(outline, QPen(to_qt(theme::gold), 2.2));
        sheet.strokePath(plaque(whole.inset(10), 18), QPen(to_qt(theme::hairline), 1.5));
    });
}

void draw_disc(QPainter& painter, rect box, color face, color ring) {
    stamp{"disc", {face, ring}}.draw(painter, box, [=](QPainter& sheet, rect whole) {
        // A box of 100 gives a radius of 48; the 2 left over hold the outer half of the ring's
        // line, 1.5.
        const double radius = std::min(whole.w, whole.h) / 2 - 2;
        const QPointF center = to_qt(whole.center());
        // The light sits above the centre by 0.15 of the radius, so a gradient 1.15 radii long
        // reaches its darkest just at the lower edge.
        QRadialGradient lacquer(center - QPointF(0, radius * 0.15), radius * 1.15);
        lacquer.setColorAt(0, to_qt(mix(face, theme::text, 0.08)));
        lacquer.setColorAt(1, to_qt(mix(face, theme::well, 0.62)));
        sheet.setBrush(lacquer);
        sheet.setPen(QPen(to_qt(ring), 3));
        sheet.drawEllipse(center, radius, radius);
        sheet.setBrush(Qt::NoBrush);
        sheet.setPen(QPen(to_qt(ring.with_alpha(0.3)), 1.5));
        sheet.drawEllipse(center, radius * 0.87, radius * 0.87);
    });
}

void draw_diamond(QPainter& painter, point center, double radius, color fill) {
    const auto [x, y] = center;
    const QPointF corners[] = {{x, y - radius}, {x + radius, y}, {x, y + radius}, {x - radius, y}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(to_qt(fill));
    painter.drawPolygon(corners, 4);
}

void draw_rule(QPainter& painter, rect box, color line) {
    QLinearGradient fade(box.x, 0, box.right(), 0);
    // The ends keep the line's own colour at zero opacity, so only the opacity changes along the
    // fade.
    fade.setColorAt(0, to_qt(line.with_alpha(0)));
    fade.setColorAt(0.5, to_qt(line));
    fade.setColorAt(1, to_qt(line.with_alpha(0)));
    // The rule is 2 high whatever the height of the box.
    painter.fillRect(to_qt(box.centered(box.w, 2)), fade);
}

}  // namespace qingya::ui
