/*
 * Paints a furnace, a talisman strip and a recipe leaf from vector shapes. The furnace moves the
 * origin to the middle of its box and scales it, so its helpers work in fixed units with y
 * pointing down and use the pen and brush that the furnace sets. The strip keeps the box's own
 * scale and counts from its upper edge. Later shapes cover earlier ones, so the order of the calls
 * decides what lies in front.
 */
#include "screens/panels/workshop_art.hpp"

#include "ui/drawing.hpp"
#include "ui/stamp.hpp"

namespace qingya::workshop_art {
namespace {

namespace theme = ui::theme;

constexpr ui::color bronze{0x7d6a3e};
constexpr ui::color cold_bronze{0x3a4644};
constexpr ui::color flame{0xf0a040};

QPen brush_stroke(ui::color ink, double width) {
    return {ui::to_qt(ink), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

// The furnace is drawn around the middle of its belly, within 300 units to every side.
void glow(QPainter& painter, QPointF center, double radius, ui::color light) {
    QRadialGradient fade(center, radius);
    fade.setColorAt(0, ui::to_qt(light));
    // The same colour at alpha 0 falls on the edge of the circle, so the light ends without a rim.
    fade.setColorAt(1, ui::to_qt(light.with_alpha(0)));
    // This leaves the painter with no pen and the gradient as its brush, so the metal's pen and
    // brush must be set after the glow and smoke.
    painter.setPen(Qt::NoPen);
    painter.setBrush(fade);
    painter.drawEllipse(center, radius, radius);
}

void smoke(QPainter& painter) {
    // The factor scales the x values: -1 and 1 give mirrored wisps, 0.35 a steeper one from x 17.5
    // to 38.5.
    for (const double side : {-1.0, 0.35, 1.0}) {
        QPainterPath wisp({side * 50, -150});
        wisp.cubicTo(side * 130, -200, side * 10, -230, side * 110, -290);
        const QBrush fading = ui::vertical_wash(-290, -150, theme::text.with_alpha(0), theme::text.with_alpha(0.4));
        painter.strokePath(wisp, QPen(fading, 9, Qt::SolidLine, Qt::RoundCap));
    }
}

// Draws the right side only; the furnace mirrors it for the left. Both outlines stay open towards
// the belly, and their ends lie inside it, so the body has to be painted afterwards to hide them.
void leg_and_handle(QPainter& painter) {
    QPainterPath leg({70, 160});
    leg.cubicTo(130, 190, 112, 240, 122, 272);
    leg.lineTo(168, 272);
    leg.cubicTo(140, 240, 190, 170, 150, 110);
    painter.drawPath(leg);
    QPainterPath handle({160, 10});
    handle.cubicTo(250, 0, 215, -90, 262, -138);
    handle.lineTo(226, -150);
    handle.cubicTo(185, -100, 205, -40, 145, -34);
    painter.drawPath(handle);
}

void body(QPainter& painter) {
    // The middle leg comes first: it starts at y 150 and the belly, reaching down to 186, covers
    // its top.
    painter.drawRoundedRect(QRectF(-20, 150, 40, 106), 12, 12);
    QPainterPath belly({-135, -56});
    belly.cubicTo(-240, 30, -190, 186, 0, 186);
    belly.cubicTo(190, 186, 240, 30, 135, -56);
    painter.drawPath(belly);
    QPainterPath lid({-132, -76});
    lid.cubicTo(-110, -176, 110, -176, 132, -76);
    painter.drawEllipse(QPointF(0, -170), 22, 22);
    painter.drawPath(lid);
    // The rim comes last, from y -82 to -52, and hides the seam between the lid's edge at -76 and
    // the belly's at -56.
    painter.drawRoundedRect(QRectF(-162, -82, 324, 30), 12, 12);
}

void ornament(QPainter& painter, ui::color line) {
    painter.setPen(brush_stroke(line, 3));
    // Seven frets, starting at x -132, -94 and so on up to 96; the last one ends at 124.
    for (double x = -132; x < 130; x += 38) {
        const QPointF fret[] = {{x, 0},       {x, -28},      {x + 28, -28}, {x + 28, -6},
                                {x + 11, -6}, {x + 11, -17}, {x + 19, -17}};
        painter.drawPolyline(fret, std::size(fret));
    }
    for (const double x : {-60, 0, 60}) ui::draw_diamond(painter, {x, -110}, 10, theme::well);
}

void fire(QPainter& painter) {
    glow(painter, {0, 96}, 110, flame.with_alpha(0.6));
    QPainterPath tongue({0, 134});
    tongue.cubicTo(-44, 128, -34, 92, -18, 78);
    tongue.cubicTo(-16, 98, -4, 84, 2, 48);
    tongue.cubicTo(24, 76, 52, 124, 0, 134);
    painter.fillPath(tongue, ui::vertical_wash(48, 134, theme::alert, theme::bright_gold));
}

}  // namespace

void furnace(QPainter& painter, ui::rect box, bool is_lit) {
    const ui::painter_scope scope(painter);
    painter.translate(ui::to_qt(box.center()));
    // The shorter side decides, so the picture is never stretched: a box of 300 by 480 gives a
    // scale of 0.5.
    const double scale = std::min(box.w, box.h) / 600;
    painter.scale(scale, scale);
    glow(painter, {0, 0}, 300, is_lit ? flame.with_alpha(0.28) : theme::teal.with_alpha(0.2));
    if (is_lit) smoke(painter);

    const ui::color metal = is_lit ? bronze : cold_bronze;
    const ui::color line = is_lit ? theme::gold : theme::faint;
    painter.setPen(brush_stroke(line, 3));
    painter.setBrush(ui::vertical_wash(-190, 280, metal, mix(metal, theme::well, 0.7)));
    // The second pass is mirrored, and its own flip undoes the first, so the body is drawn in the
    // usual direction.
    for (int side = 0; side < 2; ++side) {
        leg_and_handle(painter);
        painter.scale(-1, 1);
    }
    body(painter);
    ornament(painter, line);
    // The dark opening goes over the belly and under the fire.
    ui::draw_disc(painter, ui::rect::around({0, 92}, 124, 124), theme::well, line);
    if (is_lit) fire(painter);
}

void talisman_paper(QPainter& painter, ui::rect box) {
    painter.fillRect(ui::to_qt(box), ui::vertical_wash(box.y, box.bottom(), ui::color{0xe6c86e}, ui::color{0xcfa648}));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(brush_stroke(theme::cinnabar, 4));
    painter.drawRect(ui::to_qt(box.inset(18)));

    const ui::painter_scope scope(painter);
    // From here x 0 is the middle of the strip and y 0 its upper edge; the border above still uses
    // the box's own coordinates.
    painter.translate(box.center().x, box.y);
    QPainterPath strokes;
    for (const double x : {-62, 0, 62}) {
        strokes.moveTo(x - 18, 66);
        strokes.quadTo(x - 4, 112, x + 20, 58);
    }
    // Only the lower part follows the height of the box. At a height of 700 the foot is at 530,
    // and the four turns of 28 end at 642. Below a height of 410 the side strokes would end above
    // the bend at y 300.
    const double foot = box.h - 170;
    for (const double side : {-1, 1}) {
        strokes.moveTo(0, 126);
        strokes.cubicTo(side * 150, 130, side * 70, 220, side * 96, 300);
        strokes.cubicTo(side * 116, 400, side * 76, foot - 80, side * 112, foot + 60);
    }
    strokes.moveTo(-56, foot);
    for (int turn = 0; turn < 4; ++turn) {
        // Each turn reaches 22 less to the side, 110, 88, 66 and 44, so the coil narrows
        // downwards.
        const double y = foot + turn * 28, reach = 110 - turn * 22;
        strokes.cubicTo(reach, y - 12, reach, y + 22, -reach / 2.4, y + 28);
    }
    painter.strokePath(strokes, brush_stroke(theme::cinnabar, 8));
}

void recipe_paper(QPainter& painter, ui::rect box) {
    // The drawing uses the painter and leaf passed to it, not the outer painter and box.
    ui::stamp{"recipe paper", {}, {18, 0}}.draw(painter, box, [](QPainter& sheet, ui::rect leaf) {
        const QBrush aged =
            ui::vertical_wash(leaf.y, leaf.bottom(), theme::paper, mix(theme::paper, theme::gold, 0.35));
        ui::draw_rounded(sheet, leaf.inset(1), 6, aged, theme::gold);
        sheet.setBrush(Qt::NoBrush);
        sheet.setPen(brush_stroke(theme::cinnabar.with_alpha(0.7), 3));
        sheet.drawRect(ui::to_qt(leaf.inset(12)));
    });
}

}  // namespace qingya::workshop_art
