/*
 * Paints a landscape as a stack of layers: the sky at the back, one mountain range for each layer
 * between, and drifting specks with paper grain in front. All placement comes from `scatter`, so a
 * scene looks the same each time it is painted. A ridge's `crest` is the one source of its shape:
 * the outline, rock folds, trees and pagoda all ask it for their height, so a change there moves
 * them together.
 */
#include <QImage>
#include <array>
#include <cstdint>

#include "ui/backdrop.hpp"
#include "ui/drawing.hpp"

namespace qingya::ui {
namespace {

struct palette {
    color sky, mist, far, near, sun, foliage;
    color drift;  // petals, leaves, snow or stars
    int drift_count;
};

// Indexed by the value of `scenery`, so the rows must keep the order of its enumerators. A drift
// count of 0 leaves the air empty.
constexpr std::array<palette, 5> palettes = {{
    {color{0x9db5b0}, color{0xe2dfc8}, color{0x86a09a}, color{0x1d3536}, color{0xc4553f}, color{0xe3a5ab},
     color{0xf3cdd0}, 46},
    {color{0x79a6b0}, color{0xd6e2cf}, color{0x5f958c}, color{0x12332f}, color{0xf3e6b8}, color{0x3f7653},
     color{0xf3e6b8}, 0},
    {color{0xb7a88e}, color{0xecd9b0}, color{0xa48f72}, color{0x30291f}, color{0xbd432c}, color{0xc2592c},
     color{0xcf7a34}, 38},
    {color{0x8b9aa8}, color{0xe6e9ea}, color{0x93a1ad}, color{0x28343f}, color{0xf4efe2}, color{0xf1f4f6},
     color{0xffffff}, 260},
    {color{0x0f1620}, color{0x46565e}, color{0x2f3d48}, color{0x0a1014}, color{0xd9d8c4}, color{0x22363a},
     color{0xcfd8dc}, 90},
}};

// A repeatable number from 0 to 1. The picture must not draw on the game's chance.
double scatter(int index, int salt) {
    // The arithmetic is unsigned because it is meant to wrap, and a negative index simply wraps
    // too. Dividing by 2 to the 32nd keeps the result below 1.
    std::uint32_t bits =
        static_cast<std::uint32_t>(index) * 0x9e3779b1u + static_cast<std::uint32_t>(salt) * 0x85ebca77u;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 12) * 0x297a2d39u;
    return (bits ^ bits >> 15) / 4294967296.0;
}

double smooth_noise(double x, int salt) {
    // Rounding down rather than towards zero keeps `t` from 0 to 1 left of the origin as well. The
    // weight is flat at both ends of a cell, so neighbouring cells join without a kink; at x = 2.5
    // it is 0.5, halfway between the numbers of 2 and 3.
    const double cell = std::floor(x), t = x - cell;
    const int index = static_cast<int>(cell);
    return std::lerp(scatter(index, salt), scatter(index + 1, salt), t * t * (3 - 2 * t));
}

// One range of peaks; `depth` runs from 0 at the horizon to 1 at the viewer's feet.
struct ridge {
    // `foot` is the y of the base line and `height` the rise of a full peak above it; `spacing` is
    // the width of the cell that holds one summit.
    double foot, height, spacing, depth;
    // The first of a run of salts: the shape, folds and trees use offsets 0 to 13. Ranges need
    // salts further apart than that, or they would share features.
    int salt;

    double crest(double x) const {
        double rise = 0;
        const int cell = static_cast<int>(std::floor(x / spacing));
        // A summit lies anywhere in its own cell, so peaks from neighbouring cells can reach x.
        // Those beyond two cells are over two spacings away and would add less than a thousandth
        // of the height.
        for (int peak = cell - 2; peak <= cell + 2; ++peak) {
            const double summit = (peak + scatter(peak, salt)) * spacing;
            // The left flank is narrower than the right, which makes each peak lean.
            const double girth = spacing * (0.26 + 0.36 * scatter(peak, salt + 1)) * (x < summit ? 0.85 : 1.15);
            const double tallness = 0.3 + 0.7 * scatter(peak, salt + 2);
            // The highest peak wins instead of the sum, so overlapping peaks keep a valley between
            // them.
            rise = std::max(rise, tallness * std::exp(-std::pow(std::abs(x - summit) / girth, 1.9)));
        }
        // Near ranges part in the middle, like the walls of a gorge.
        const double aside = std::min(1.0, std::abs(x - canvas_area.w / 2) / (canvas_area.w / 2));
        // At depth 1 the middle of the canvas keeps 0.22 of its rise and the edges get 1.27; at
        // depth 0 nothing changes.
        rise *= std::lerp(1.0, 0.22 + 1.05 * aside * aside, depth);
        const double crags = smooth_noise(x / 46, salt + 3) * 0.6 + smooth_noise(x / 17, salt + 4) * 0.28 +
                             smooth_noise(x / 6, salt + 5) * 0.12;
        // The three weights add up to 1, so crags lift the line by at most 16 units in a valley
        // and 60 where the rise is 1. Both terms are subtracted because y grows downwards, hence
        // the crest is never below `foot`.
        return foot - height * rise - crags * (16 + 44 * rise);
    }
};

void paint_sky(QPainter& painter, rect view, const palette& colors, bool is_night) {
    painter.fillRect(to_qt(view.inset(-2)), vertical_wash(view.y, view.bottom() - 400, colors.sky, colors.mist));
    // The moon stands high and small, clear of a battle's tiles.
    const QPointF sun = is_night ? QPointF(1680, view.y + 68) : QPointF(1850, view.bottom() - 776);
    const double radius = is_night ? 42 : 66;
    // The glow reaches zero exactly at the radius of the circle filled with it, so no rim shows.
    QRadialGradient glow(sun, 300);
    glow.setColorAt(0, to_qt(colors.sun.with_alpha(0.3)));
    glow.setColorAt(1, to_qt(colors.sun.with_alpha(0)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(sun, 300, 300);
    painter.setBrush(to_qt(colors.sun.with_alpha(0.85)));
    painter.drawEllipse(sun, radius, radius);
}

void paint_mist(QPainter& painter, point center, double length, color mist) {
    const painter_scope scope(painter);
    painter.translate(to_qt(center));
    // A round gradient of radius 1 is stretched into a flat wisp: a length of 380 gives a
    // half-height of about 42. It has faded out before the corners of the filled square.
    painter.scale(length, length * 0.11);
    QRadialGradient wisp(0, 0, 1);
    wisp.setColorAt(0, to_qt(mist));
    wisp.setColorAt(1, to_qt(mist.with_alpha(0)));
    painter.fillRect(QRectF(-1, -1, 2, 2), wisp);
}

// Dry-brush strokes that run down from the crest and give the rock its folds.
void paint_folds(QPainter& painter, rect view, const ridge& range, color ink) {
    constexpr double interval = 13;
    // Strokes are numbered from the canvas origin, one to each 13 units, so a stroke's place does
    // not depend on where the view begins.
    for (int i = static_cast<int>(view.x / interval); i < view.right() / interval; ++i) {
        const double x = (i + scatter(i, range.salt + 6)) * interval;
        // Squaring crowds the starts towards the crest: a number of 0.5 adds 17.5 units, not 35.
        const double top = range.crest(x) + 4 + 70 * std::pow(scatter(i, range.salt + 7), 2);
        const double length = (range.foot - top) * (0.15 + 0.45 * scatter(i, range.salt + 8));
        // This also drops strokes whose start is below the foot, where the length is negative.
        if (length < 14) continue;
        // Strokes lean downhill. If the crest drops 30 units between the two samples, the tip
        // moves right by 0.2 of the length; the clamp keeps cliffs from laying strokes flat.
        const double lean = std::clamp((range.crest(x + 30) - range.crest(x - 30)) / 150, -0.42, 0.42) * length;
        const double girth = 2 + 9 * scatter(i, range.salt + 9);
        // Two curves between the same end points, bulging to opposite sides, taper the stroke at
        // both ends.
        QPainterPath stroke({x, top});
        stroke.quadTo(x + lean * 0.1 - girth, top + length * 0.45, x + lean, top + length);
        stroke.quadTo(x + lean * 0.1 + girth, top + length * 0.4, x, top);
        painter.fillPath(stroke, to_qt(ink.with_alpha(0.05 + 0.13 * range.depth)));
    }
}

void paint_pine(QPainter& painter, point root, double height, color ink) {
    // The trunk starts 6 units below the root, so that no gap shows on sloping ground.
    painter.setPen(QPen(to_qt(ink), height * 0.05));
    painter.drawLine(to_qt(root + point{0, 6}), to_qt(root - point{0, height * 0.9}));
    for (int tier = 0; tier < 5; ++tier) {
        // Tiers run from the top down and widen from 0.09 to 0.29 of the height. They are 0.17
        // apart but up to 0.19 deep, so each overlaps the next.
        const double y = root.y - height * (1 - tier * 0.17), reach = height * (0.09 + tier * 0.05);
        QPainterPath bough({root.x, y});
        bough.quadTo(root.x + reach * 0.4, y + height * 0.15, root.x + reach, y + height * 0.18);
        bough.lineTo(root.x - reach, y + height * 0.19);
        bough.quadTo(root.x - reach * 0.4, y + height * 0.15, root.x, y);
        painter.fillPath(bough, to_qt(ink));
    }
}

void paint_crown(QPainter& painter, point root, double size, color foliage, int salt) {
    painter.setPen(Qt::NoPen);
    for (int dab = 0; dab < 22; ++dab) {
        // The square root spreads the dabs evenly over the disc; without it they would crowd the
        // centre.
        const double angle = scatter(dab, salt) * 6.283, reach = std::sqrt(scatter(dab, salt + 1)) * size;
        const double radius = size * (0.08 + 0.12 * scatter(dab, salt + 2));
        painter.setBrush(to_qt(foliage.with_alpha(0.3 + 0.45 * scatter(dab, salt + 3))));
        painter.drawEllipse(to_qt(root + point{std::cos(angle) * reach, std::sin(angle) * reach * 0.5}), radius,
                            radius * 0.8);
    }
}

void paint_trees(QPainter& painter, rect view, const ridge& range, color ink, color foliage) {
    constexpr double interval = 19;
    for (int i = static_cast<int>(view.x / interval); i < view.right() / interval; ++i) {
        const double x = (i + scatter(i, range.salt + 10)) * interval, y = range.crest(x);
        // Steep means a difference of over 26 units across 24, a little more than 45 degrees.
        const bool is_steep = std::abs(range.crest(x + 12) - range.crest(x - 12)) > 26;
        // The slow noise leaves whole stretches bare, so trees gather in groves.
        if (is_steep || smooth_noise(x / 130, range.salt + 11) < 0.52) continue;
        const double size = (22 + 40 * scatter(i, range.salt + 12)) * range.depth;
        // The tree's index serves as the crown's salt, which gives neighbouring crowns different
        // dabs.
        if (scatter(i, range.salt + 13) < 0.62)
            paint_pine(painter, {x, y + 3}, size * 1.2, ink);
        else
            paint_crown(painter, {x, y + size * 0.2}, size * 0.75, mix(ink, foliage, 0.35 + 0.55 * range.depth), i);
    }
}

void paint_pagoda(QPainter& painter, const ridge& range, color ink) {
    // Looks for the highest crest, the smallest y, between 1500 and 2100 in steps of 4, then sinks
    // the base 10 units into the rock.
    point base{1500, range.foot};
    for (double x = 1500; x < 2100; x += 4)
        if (range.crest(x) < base.y) base = {x, range.crest(x)};
    base.y += 10;
    for (int storey = 0; storey < 5; ++storey) {
        // Storeys are 19 units apart and 22 tall, so they overlap by 3. Half-widths shrink from 15
        // to 7.
        const double half = 15 - storey * 2.0, y = base.y - 19 * (storey + 1);
        painter.fillRect(QRectF(base.x - half, y, 2 * half, 22), to_qt(ink));
        QPainterPath roof({base.x - half - 14, y - 3});
        roof.quadTo(base.x - half, y + 1, base.x, y - 12);
        roof.quadTo(base.x + half, y + 1, base.x + half + 14, y - 3);
        roof.quadTo(base.x, y + 12, base.x - half - 14, y - 3);
        painter.fillPath(roof, to_qt(ink));
    }
    // The fifth roof peaks 107 units above the base; the spire spans 102 to 124 and so is rooted
    // in it.
    painter.fillRect(QRectF(base.x - 1, base.y - 124, 2, 22), to_qt(ink));
}

void paint_ridge(QPainter& painter, rect view, const ridge& range, const palette& colors) {
    const color ink = mix(colors.far, colors.near, std::pow(range.depth, 1.4));
    // The outline runs past the view on both sides and below, which keeps its soft edges out of
    // the picture.
    QPainterPath outline({view.x - 4, view.bottom() + 4});
    for (double x = view.x - 4; x < view.right() + 8; x += 3) outline.lineTo(x, range.crest(x));
    outline.lineTo(view.right() + 8, view.bottom() + 4);
    const color crest = mix(ink, colors.mist, 0.3 * (1 - range.depth));
    // The mist's share at the foot falls from 0.95 at the horizon to 0.1 at the viewer. The cube
    // keeps it high for the middle ranges: 0.84 at depth 0.5.
    const color valley = mix(ink, colors.mist, 0.95 - 0.85 * std::pow(range.depth, 3));
    painter.fillPath(outline, vertical_wash(range.foot - range.height * 0.8, range.foot + 40, crest, valley));
    paint_folds(painter, view, range, mix(ink, colors.near, 0.7));
    const color tree_ink = mix(ink, colors.near, 0.25);
    if (range.depth > 0.45) paint_trees(painter, view, range, tree_ink, colors.foliage);
    // An exact comparison works because 0.5 is given literally in `paint_landscape`. A range with
    // another depth there gets no pagoda.
    if (range.depth == 0.5) paint_pagoda(painter, range, tree_ink);
    if (range.depth == 1) return;
    // One wisp falls in each quarter of the view. They come after the trees so that they veil the
    // foot of the range; the nearest range has none.
    for (int wisp = 0; wisp < 4; ++wisp) {
        const point center{view.x + view.w * (wisp + scatter(wisp, range.salt)) / 4,
                           range.foot - range.height * 0.3 * scatter(wisp, range.salt + 1)};
        paint_mist(painter, center, 380 + 260 * scatter(wisp, range.salt + 2), colors.mist.with_alpha(0.6));
    }
}

void paint_birds(QPainter& painter, point lead, color ink) {
    for (int bird = 0; bird < 7; ++bird) {
        // Each bird trails further left and, on the whole, lower than the one before, and its
        // wings are shorter.
        const double x = lead.x - bird * 46 - scatter(bird, 1) * 24, y = lead.y + bird * 11 + scatter(bird, 2) * 44;
        const double span = 15 - bird, lift = 3 + 7 * scatter(bird, 3);
        QPainterPath wings({x - span, y - lift});
        wings.quadTo(x - span * 0.3, y - lift, x, y);
        wings.quadTo(x + span * 0.3, y - lift - 2, x + span, y - lift - 2);
        painter.strokePath(wings, QPen(to_qt(ink.with_alpha(0.7)), 2.2, Qt::SolidLine, Qt::RoundCap));
    }
}

void paint_drift(QPainter& painter, rect area, const palette& colors, bool is_round) {
    painter.setPen(Qt::NoPen);
    for (int flake = 0; flake < colors.drift_count; ++flake) {
        const painter_scope scope(painter);
        const double size = 1.2 + 2.4 * scatter(flake, 23);
        painter.translate(area.x + area.w * scatter(flake, 21), area.y + area.h * scatter(flake, 22));
        // Half a turn covers every direction of an ellipse.
        painter.rotate(180 * scatter(flake, 24));
        painter.setBrush(to_qt(colors.drift.with_alpha(0.3 + 0.5 * scatter(flake, 25))));
        painter.drawEllipse(QPointF(), is_round ? size : size * 2.4, size);
    }
}

void paint_paper_grain(QPainter& painter, rect view) {
    constexpr int side = 192;
    QImage grain(side, side, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            grain.setPixel(x, y, qRgba(0, 0, 0, static_cast<int>(11 * scatter(y * side + x, 31))));
    QBrush paper(grain);
    // Cancels the painter's own transform, so the grain stays one device pixel fine at any scale.
    // The tile repeats every 192 pixels.
    paper.setTransform(painter.worldTransform().inverted());
    painter.fillRect(to_qt(view), paper);
}

}  // namespace

void paint_landscape(QPainter& painter, rect view, scenery kind, int layer) {
    const palette& colors = palettes.at(static_cast<int>(kind));
    const bool is_night = kind == scenery::night;
    const double ground = view.bottom();
    // Listed from back to front, one for each middle layer. Base lines are measured from the
    // bottom of the view and the nearest lies just below it.
    const std::array<ridge, landscape_layers - 2> ranges = {{{ground - 440, 370, 330, 0, 100},
                                                             {ground - 330, 380, 290, 0.25, 220},
                                                             {ground - 200, 420, 310, 0.5, 340},
                                                             {ground - 70, 400, 340, 0.75, 470},
                                                             {ground + 10, 330, 380, 1, 590}}};
    if (layer == 0) {
        paint_sky(painter, view, colors, is_night);
        // Stars belong to the sky layer so that the ranges cover them, and they keep to the part
        // above the lowest 640 units. Other drift goes in the last layer, in front of the
        // mountains.
        if (is_night) return paint_drift(painter, {view.x, view.y, view.w, view.h - 640}, colors, true);
        paint_birds(painter, {2120, ground - 950}, colors.near);
    } else if (layer < landscape_layers - 1) {
        paint_ridge(painter, view, ranges.at(layer - 1), colors);
    } else {
        if (!is_night) paint_drift(painter, view, colors, kind == scenery::winter);
        paint_paper_grain(painter, view);
    }
}

}  // namespace qingya::ui
