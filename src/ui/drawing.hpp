#pragma once

#include <QPainter>
#include <QPainterPath>

#include "ui/geometry.hpp"
#include "ui/theme.hpp"

// The theme's shapes, for controls and for screens that paint pictures of their own.
namespace qingya::ui {

inline QColor to_qt(color c) { return {c.r, c.g, c.b, c.a}; }
inline QPointF to_qt(point p) { return {p.x, p.y}; }
inline QRectF to_qt(rect r) { return {r.x, r.y, r.w, r.h}; }

class painter_scope {
public:
    explicit painter_scope(QPainter& painter) : painter_(painter) { painter_.save(); }
    painter_scope(const painter_scope&) = delete;
    ~painter_scope() { painter_.restore(); }

private:
    QPainter& painter_;
};

QFont font(int size, bool bold = false);

// The whole window in the painter's present coordinates.
QRectF visible_area(const QPainter& painter);

// From now on the painter counts in pixels of its device, and smooths nothing.
void use_pixels(QPainter& painter);

// A box whose corners are bitten out, like a hanging plaque.
QPainterPath plaque(rect box, double notch);

QLinearGradient vertical_wash(double top, double bottom, color from, color to);

void draw_rounded(QPainter& painter, rect box, double radius, const QBrush& fill, color line, double line_width = 2);
void draw_panel(QPainter& painter, rect box);
// A lacquered disc in a gold ring.
void draw_disc(QPainter& painter, rect box, color face, color ring = theme::gold);
void draw_diamond(QPainter& painter, point center, double radius, color fill);
// A line that fades towards both ends.
void draw_rule(QPainter& painter, rect box, color line);

}  // namespace qingya::ui
