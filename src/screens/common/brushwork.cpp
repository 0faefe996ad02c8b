/*
 * Paints landscape motifs with QPainter, placed from a given point or box and scaled from a few
 * lengths. Since y grows downwards, heights are subtracted. The motifs that take a seed build a
 * hand from it, and every number drawn moves that hand on, so a seed repeats its picture only
 * while the draws keep their number and order. Lists of points pass through polygon for straight
 * edges or curve for soft ones. Parts are painted from back to front, because later ones cover
 * earlier ones.
 */
#include "screens/common/brushwork.hpp"

#include <algorithm>

namespace qingya::brushwork {
namespace {

using ui::point;
using ui::to_qt;

constexpr ui::color bark{0x4e3c2a};
constexpr ui::color plaster{0xf0e8d2};

// Shoulders of falling height on either side of one summit.
line skyline(point foot, double width, double height, hand& brush) {
    constexpr int steps = 14;
    // The summit stays well away from 0 and 1, so neither division below can meet a zero.
    const double summit = brush.between(0.38, 0.62);
    line points;
    for (int step = 0; step <= steps; ++step) {
        const double across = double(step) / steps;
        const double rise = across < summit ? across / summit : (1 - across) / (1 - summit);
        // Odd steps rise by up to 0.16 and even ones sink by up to 0.08. The factor with rise
        // shrinks this near the feet and makes it zero at both ends, so the ridge starts and stops
        // at the height of the foot.
        const double shoulder = (step % 2 ? 0.1 : -0.05) * brush.between(0, 1.6) * std::min(1.0, rise * 3);
        // Mixes a smooth S-curve with a straight slope, 0.6 to 0.4. A rise of 0.25 gives 0.09 +
        // 0.10 = 0.19 of the height before the shoulder is added.
        const double up = std::min(1.04, rise * rise * (3 - 2 * rise) * 0.6 + rise * 0.4 + shoulder);
        points.push_back(foot + point{(across - 0.5) * width + brush.stray(width * 0.015), -up * height});
    }
    return points;
}

// The outline stays open along the foot. Filling closes it by itself, while stroking draws no line
// there, and the wash fades to nothing at the same height, so the rock melts into the ground.
void crag(QPainter& painter, point foot, double width, double height, const pigments& colors, hand& brush) {
    const line ridge = skyline(foot, width, height, brush);
    const QPainterPath outline = curve(ridge);
    QLinearGradient wash = ui::vertical_wash(foot.y - height, foot.y, colors.summit, colors.foot.with_alpha(0));
    wash.setColorAt(0.42, to_qt(colors.slope));
    wash.setColorAt(0.78, to_qt(colors.foot.with_alpha(0.92)));
    painter.fillPath(outline, wash);

    QPainterPath folds;
    // Fifteen ridge points give the starts 3, 5, 7, 9 and 11: the raised shoulders, without those
    // nearest the feet.
    for (std::size_t index = 3; index + 3 < ridge.size(); index += 2) {
        const point top = ridge[index] + point{0, height * 0.06};
        const double fall = (foot.y - top.y) * brush.between(0.45, 0.8);
        // Folds lean away from the middle, and more so the farther out they start.
        const double lean = (top.x - foot.x) * 0.3 + brush.stray(width * 0.07);
        folds.moveTo(to_qt(top));
        folds.cubicTo(to_qt(top + point{-lean * 0.6, fall * 0.4}), to_qt(top + point{lean, fall * 0.5}),
                      to_qt(top + point{lean, fall}));
    }
    const auto fading = [&](double strength, double thickness) {
        return QPen(ui::vertical_wash(foot.y - height * 0.7, foot.y, ink.with_alpha(strength), ink.with_alpha(0)),
                    thickness);
    };
    painter.strokePath(folds, fading(0.38, 1.6));
    painter.strokePath(outline, fading(0.85, 2.4));
}

}  // namespace

// Needs at least one point. A pass turns n points into 2n - 1 and keeps the old ones in place. The
// push is at right angles to the stretch and in proportion to it, so later passes add finer
// detail: between (0, 0) and (8, 0), a roughness of 0.1 puts the new point at x = 4 and at most
// 0.8 to either side.
line roughened(line points, int depth, double roughness, unsigned seed) {
    hand brush(seed);
    for (; depth > 0; --depth) {
        line finer{points.front()};
        for (std::size_t index = 1; index < points.size(); ++index) {
            const point stretch = points[index] - points[index - 1];
            finer.push_back(points[index] - stretch / 2 + point{-stretch.y, stretch.x} * brush.stray(roughness));
            finer.push_back(points[index]);
        }
        points = std::move(finer);
    }
    return points;
}

// Needs at least one point. Both ends stay, and each inner corner gives way to two points a
// quarter of the way along its stretches: (0, 0), (8, 0), (8, 8) becomes (0, 0), (2, 0), (6, 0),
// (8, 2), (8, 6), (8, 8). A pass doubles the number of points, so depth should stay small.
line rounded(line points, int depth) {
    for (; depth > 0; --depth) {
        line finer{points.front()};
        for (std::size_t index = 1; index < points.size(); ++index) {
            const point quarter = (points[index] - points[index - 1]) / 4;
            finer.push_back(points[index - 1] + quarter);
            finer.push_back(points[index] - quarter);
        }
        finer.push_back(points.back());
        points = std::move(finer);
    }
    return points;
}

QPolygonF polygon(const line& points) {
    QPolygonF corners;
    for (const point each : points) corners << to_qt(each);
    return corners;
}

// Needs at least one point. Inner points are control points that the path bends towards without
// reaching them. The pieces join halfway between neighbours, where their directions agree, so no
// kink shows. Two points give a straight line.
QPainterPath curve(const line& points) {
    QPainterPath path(to_qt(points.front()));
    for (std::size_t index = 1; index + 1 < points.size(); ++index)
        path.quadTo(to_qt(points[index]), to_qt((points[index] + points[index + 1]) / 2));
    path.lineTo(to_qt(points.back()));
    return path;
}

QPen pen(ui::color tint, double width) { return {to_qt(tint), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin}; }

// The lower crag comes second and stands 6 units nearer the viewer, so it covers part of the main
// one. Both share one hand, so a change to the draws in the first crag reshapes the second as
// well.
void mountain(QPainter& painter, point foot, double width, double height, const pigments& colors, unsigned seed) {
    hand brush(seed);
    const double side = brush.stray(1) < 0 ? -1 : 1;
    crag(painter, foot, width * 0.8, height, colors, brush);
    crag(painter, foot + point{side * width * 0.2, 6}, width * 0.6, height * brush.between(0.42, 0.62), colors, brush);
}

void pine(QPainter& painter, point foot, double height, ui::color needles) {
    painter.setPen(pen(bark, height * 0.06));
    painter.drawLine(to_qt(foot), to_qt(foot - point{0, height * 0.4}));
    painter.setPen(Qt::NoPen);
    // From the lowest tier up, so that each tip is covered by the tier above. The bases lie at
    // 0.2, 0.38, 0.56 and 0.74 of the height, and the last tip at 1.02.
    for (int tier = 0; tier < 4; ++tier) {
        const point base = foot - point{0, height * (0.2 + tier * 0.18)};
        const double reach = height * (0.32 - tier * 0.06);
        painter.setBrush(to_qt(ui::mix(needles, silk, tier * 0.07)));
        // The fourth corner lies slightly above the base line and notches the underside of the
        // tier.
        painter.drawPolygon(polygon({base - point{reach, 0}, base - point{0, height * 0.28}, base + point{reach, 0},
                                     base - point{0, height * 0.05}}));
    }
}

void tree(QPainter& painter, point foot, double height, ui::color leaves, unsigned seed) {
    hand brush(seed);
    const point crown = foot + point{brush.stray(height * 0.1), -height * 0.64};
    painter.setPen(pen(bark, height * 0.07));
    painter.drawLine(to_qt(foot), to_qt(crown));
    painter.setPen(Qt::NoPen);
    // Dabs go from dark, low and widely strewn to light, high and close together, so the light
    // seems to fall from above. Dividing by 6.0 keeps the fraction; an integer would leave the
    // first six equally dark.
    for (int dab = 0; dab < 7; ++dab) {
        const double reach = height * brush.between(0.17, 0.25);
        painter.setBrush(
            to_qt(ui::mix(ui::mix(leaves, ink, 0.3), ui::mix(leaves, silk, 0.25), dab / 6.0).with_alpha(0.9)));
        const point middle = brush.near(crown, height * (0.26 - dab * 0.02), height * 0.05);
        painter.drawEllipse(to_qt(middle + point{0, height * (0.12 - dab * 0.05)}), reach, reach * 0.62);
    }
}

void reeds(QPainter& painter, point foot, double height, unsigned seed) {
    hand brush(seed);
    QPainterPath blades;
    // The middle blade stands straight. The outermost ones are rooted 0.24 of the height from the
    // foot and end 0.64 from it, so the clump fans out.
    for (int blade = -2; blade <= 2; ++blade) {
        const point root = foot + point{blade * height * 0.12, 0};
        const double length = height * brush.between(0.6, 1);
        blades.moveTo(to_qt(root));
        blades.quadTo(to_qt(root - point{0, length * 0.6}), to_qt(root + point{blade * height * 0.2, -length}));
    }
    painter.strokePath(blades, pen(ui::color{0x4a6238}.with_alpha(0.7), 1.6));
}

void wave(QPainter& painter, point foot, double width, ui::color tint) {
    QPainterPath crests;
    // Three nested crests over one foot, as high as half their reach: for a width of 100 they rise
    // 25, 17.5 and 10.
    for (const double share : {0.5, 0.35, 0.2}) {
        const double reach = width * share;
        crests.moveTo(foot.x - reach, foot.y);
        crests.cubicTo(foot.x - reach * 0.5, foot.y - reach * 0.1, foot.x - reach * 0.35, foot.y - reach * 0.5, foot.x,
                       foot.y - reach * 0.5);
        crests.cubicTo(foot.x + reach * 0.35, foot.y - reach * 0.5, foot.x + reach * 0.5, foot.y - reach * 0.1,
                       foot.x + reach, foot.y);
    }
    painter.strokePath(crests, pen(tint, 1.8));
}

void mist(QPainter& painter, ui::rect box, ui::color tint) {
    // Scaling the unit square to the box stretches the round gradient into an ellipse. Callers
    // such as cloud go on drawing in their own coordinates, so the transform must end with this
    // scope.
    const ui::painter_scope scope(painter);
    painter.translate(to_qt(box.center()));
    painter.scale(box.w / 2, box.h / 2);
    QRadialGradient blot(0, 0, 1);
    blot.setColorAt(0.25, to_qt(tint));
    blot.setColorAt(1, to_qt(tint.with_alpha(0)));
    painter.fillRect(QRectF(-1, -1, 2, 2), blot);
}

void cloud(QPainter& painter, point foot, double width, unsigned seed) {
    hand brush(seed);
    mist(painter, ui::rect::around(foot, width, width * 0.2), plaster.with_alpha(0.9));
    for (const double across : {-0.04, 0.13, -0.2, 0.26, 0.03}) {
        // Puffs shrink away from the middle, from about 0.117 of the width to 0.073 before the
        // hand varies them.
        const double radius = width * (0.125 - std::abs(across) * 0.2) * brush.between(0.85, 1.1);
        // The first puff is raised and the rest sit on the foot line. The comparison is exact
        // because both sides are the same literal.
        const point middle = foot + point{across * width, across == -0.04 ? -radius * 0.6 : 0};
        const ui::rect puff = ui::rect::around(middle, radius * 2.4, radius * 1.6);
        // The previous round left an outline pen, which would draw a full ring around this fill.
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::vertical_wash(middle.y, puff.bottom(), plaster, plaster.with_alpha(0)));
        painter.drawEllipse(to_qt(puff));
        painter.setPen(pen(ui::color{0x7c7660}.with_alpha(0.7), 1.8));
        // Qt counts arcs in sixteenths of a degree, anticlockwise from the right, so this outlines
        // the upper half and 10 degrees more.
        painter.drawArc(to_qt(puff), 0, 190 * 16);
        painter.drawArc(to_qt(puff.inset(radius * 0.65, radius * 0.45)), -60 * 16, 260 * 16);
    }
}

void roof(QPainter& painter, point eaves, double width, double height, ui::color tiles) {
    // Offsets are shares of width and height, with up counted from the eaves: 0 is the lower edge,
    // 1 the ridge, and the corners turn up to 0.3.
    const auto at = [&](double across, double up) { return QPointF(eaves.x + across * width, eaves.y - up * height); };
    QPainterPath shape(at(-0.5, 0.3));
    shape.quadTo(at(-0.32, 0.3), at(-0.26, 1));
    shape.lineTo(at(0.26, 1));
    shape.quadTo(at(0.32, 0.3), at(0.5, 0.3));
    shape.quadTo(at(0.45, 0), at(0.34, 0));
    shape.lineTo(at(-0.34, 0));
    shape.quadTo(at(-0.45, 0), at(-0.5, 0.3));
    painter.setPen(pen(ink, 1.6));
    painter.setBrush(ui::vertical_wash(eaves.y - height, eaves.y, ui::mix(tiles, plaster, 0.2), tiles));
    painter.drawPath(shape);
    painter.setPen(pen(ink.with_alpha(0.35), 1));
    // Ribs spread from 0.22 at the ridge to 0.32 at the eaves on either side, which keeps them
    // inside the slopes.
    for (int rib = -4; rib <= 4; ++rib) painter.drawLine(at(rib * 0.055, 0.95), at(rib * 0.08, 0.05));
    painter.setPen(pen(ink, 2.6));
    // The horns of the ridge reach 1.16, so the drawing is taller than the given height.
    painter.drawPolyline(QPolygonF({at(-0.3, 1.16), at(-0.25, 1), at(0.25, 1), at(0.3, 1.16)}));
}

// Storeys are painted from the ground up, since the next wall must cover the ridge below it. At a
// width of 100 the first roof ends 46 above the foot, while the second storey starts at 38 and is
// 78 wide. Zero storeys draw nothing.
void house(QPainter& painter, point foot, double width, ui::color tiles, int storeys) {
    for (; storeys > 0; --storeys) {
        const ui::rect wall{foot.x - width * 0.33, foot.y - width * 0.26, width * 0.66, width * 0.26};
        ui::draw_rounded(painter, wall, 0, to_qt(plaster), ink, 1.4);
        painter.fillRect(to_qt(ui::rect{foot.x - width * 0.06, wall.y, width * 0.12, wall.h}), to_qt(bark));
        for (const double across : {-0.31, -0.15, 0.15, 0.31})
            painter.fillRect(to_qt(ui::rect{foot.x + (across - 0.016) * width, wall.y, width * 0.032, wall.h}),
                             to_qt(ui::theme::cinnabar));
        roof(painter, {foot.x, wall.y + width * 0.03}, width, width * 0.23, tiles);
        foot.y -= width * 0.38;
        width *= 0.78;
    }
}

void junk(QPainter& painter, point foot, double length) {
    const auto at = [&](double across, double up) { return foot + point{across, -up} * length; };
    painter.setPen(pen(ink, 1.8));
    for (const auto& [mast, tall] : {std::pair{-0.2, 0.62}, {0.12, 0.9}}) {
        painter.setBrush(to_qt(ui::color{0xc8925a}));
        painter.drawLine(to_qt(at(mast, 0.1)), to_qt(at(mast, tall + 0.06)));
        painter.drawPolygon(polygon({at(mast - 0.08, 0.24), at(mast - 0.06, tall - 0.08), at(mast + 0.14, tall),
                                     at(mast + 0.24, tall * 0.6), at(mast + 0.22, 0.24)}));
        // Battens stop short of the slanting top edge. The lower sail has two, at 0.34 and 0.45.
        for (double up = 0.34; up < tall - 0.12; up += 0.11)
            painter.drawLine(to_qt(at(mast - 0.07, up)), to_qt(at(mast + 0.2, up + 0.03)));
    }
    // The hull comes last and hides the feet of the masts, which start at 0.1, below its deck at
    // 0.13.
    painter.setBrush(to_qt(bark));
    painter.drawPolygon(
        polygon({at(-0.5, 0.2), at(-0.25, 0.13), at(0.25, 0.13), at(0.5, 0.26), at(0.36, 0), at(-0.32, 0)}));
}

}  // namespace qingya::brushwork
