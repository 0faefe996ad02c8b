/*
 * Turns the tables of the geography into the painted sheet. One chart is built on the first call
 * to paint: soft colours go into a small image, and everything else is recorded as strokes to be
 * drawn on demand. Its constructor depends on its order, since the land's outline is needed from
 * the start and the waters, roads, area sites and names must claim their ground before anything is
 * strewn. One brush runs through all these steps, so an extra draw of chance early on changes what
 * comes later.
 */
#include "screens/map/world_chart.hpp"

#include <QImage>
#include <algorithm>
#include <functional>
#include <numbers>

#include "core/ids/area.hpp"
#include "screens/map/geography.hpp"
#include "screens/map/landmarks.hpp"
#include "world/map_area_info.hpp"
#include "world/map_tool.hpp"

namespace qingya::world_chart {
namespace {

using namespace brushwork;
using geography::growth;
using ui::color;
using ui::point;
using ui::rect;
using ui::to_qt;

constexpr color deep_water{0x6f9a9c};
constexpr color shallows{0xb4ccbc};
constexpr color fresh_water{0x7fadb0};
constexpr color water_ink{0x2c5560};

// Works on its own copy, so the tables keep their original positions.
line laid_on_sheet(line points) {
    for (point& each : points) each = on_sheet(each);
    return points;
}

// Nine points round an ellipse, each at 0.4 to 0.58 of the full size from the middle: for a width
// of 100, between 40 and 58 away along that axis. The first point is repeated to close the shore.
line shore_of(const geography::blot& patch, unsigned seed) {
    hand brush(seed);
    line points;
    for (int step = 0; step < 9; ++step) {
        const double angle = step * 2 * std::numbers::pi / 9;
        const point reach{std::cos(angle) * patch.width, std::sin(angle) * patch.height};
        points.push_back(patch.middle + reach * brush.between(0.4, 0.58));
    }
    points.push_back(points.front());
    return rounded(roughened(laid_on_sheet(points), 1, 0.2, seed), 1);
}

// Specks that, stretched, make the stains and the weave of old silk.
QImage mottling(int width, int height, double strength, hand& brush) {
    // Each speck has the same brown and differs only in alpha, up to 25 for a strength of 0.1.
    // setPixel is given plain alpha, so the change to the premultiplied format, which Qt draws
    // faster, comes afterwards.
    QImage specks(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) specks.setPixel(x, y, qRgba(96, 72, 36, int(brush.between(0, 255 * strength))));
    return specks.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The whole picture as a list of small strokes, so that a part of it costs only what lies there.
class chart {
public:
    chart() {
        const line coast = rounded(roughened(laid_on_sheet(geography::coast), 3, 0.2, 5), 1);
        // The coast is an open line from the northern edge to the western. One more point beyond
        // the top left corner closes it round the land.
        land_ = polygon(coast) << QPointF(-100, -100);
        lay_washes(coast);
        add_waves();
        add_line(coast, pen(ink.with_alpha(0.85), 3.4));
        add_waters();
        add_ways();
        add_province_names();
        // Strokes up to here lie flat and keep their order. Those added next stand upright and are
        // sorted by their lower edge, so that things further down the sheet cover those behind
        // them. Clouds, title and compass follow the sort and therefore stay on top of everything.
        const std::size_t flat_strokes = strokes_.size();
        for (const geography::tract& each : geography::tracts) strew(each);
        add_sea_things();
        std::stable_sort(strokes_.begin() + flat_strokes, strokes_.end(),
                         [](const stroke& a, const stroke& b) { return a.reach.bottom() < b.reach.bottom(); });
        add_clouds();
        add(rect::around(on_sheet({2250, 1500}), 260, 760), landmarks::title_slip);
        add(rect::around(on_sheet({2130, -1380}), 460, 460), landmarks::compass);
    }

    // The wash is stretched over the whole sheet, whatever part is wanted, so that neighbouring
    // tiles agree. The weave is anchored to the painter's origin, which is the sheet's corner, and
    // so it also runs on across tiles.
    void paint(QPainter& painter, rect part) const {
        const QRectF wanted = to_qt(part);
        painter.drawImage(to_qt(sheet), wash_);
        painter.fillRect(wanted, weave_);
        for (const stroke& each : strokes_)
            if (each.reach.intersects(wanted)) each.draw(painter);
    }

private:
    // The reach has to cover all that draw paints. A stroke that goes beyond it is left out of a
    // tile it should touch and ends abruptly at the seam.
    struct stroke {
        QRectF reach;
        std::function<void(QPainter&)> draw;
    };

    void add(QRectF reach, std::function<void(QPainter&)> draw) {
        // The margin makes room for the width of the pen and for shapes that stray a little past
        // their outline.
        strokes_.push_back({reach.adjusted(-12, -12, 12, 12), std::move(draw)});
    }

    // Takes a plain function, so it suits the landmarks and lambdas that capture nothing; others
    // must use the form above.
    void add(rect box, void (*draw)(QPainter&, rect)) {
        add(to_qt(box), [=](QPainter& painter) { draw(painter, box); });
    }

    // The reach ends at the foot, which makes its lower edge the right measure for sorting by
    // depth.
    void add_standing(point foot, double width, double height, std::function<void(QPainter&)> draw) {
        add(QRectF(foot.x - width / 2, foot.y - height, width, height), std::move(draw));
    }

    void add_line(const line& points, QPen style) {
        // Long lines are cut into pieces of 24 segments so that a tile draws only the pieces near
        // it. Neighbours share an end point: 50 points give 0 to 24, 24 to 48 and 48 to 49. Flat
        // caps keep the half transparent ends from overlapping and showing as dark spots. A dash
        // pattern starts afresh with each piece.
        constexpr std::size_t piece = 24;
        style.setCapStyle(Qt::FlatCap);
        for (std::size_t first = 0; first + 1 < points.size(); first += piece) {
            const QPolygonF part =
                polygon({points.begin() + first, points.begin() + std::min(first + piece + 1, points.size())});
            add(part.boundingRect(), [=](QPainter& painter) {
                painter.setPen(style);
                painter.drawPolyline(part);
            });
        }
    }

    void add_patch(const line& shore, color fill, const QPen& edge) {
        const QPolygonF shape = polygon(shore);
        add(shape.boundingRect(), [=](QPainter& painter) {
            painter.setPen(edge);
            painter.setBrush(to_qt(fill));
            painter.drawPolygon(shape);
        });
    }

    // Washes have no sharp edges, so they are kept small and stretched.
    void lay_washes(const line& coast) {
        constexpr int shrink = 8;
        wash_ = QImage(int(sheet.w) / shrink, int(sheet.h) / shrink, QImage::Format_RGB32);
        wash_.fill(to_qt(deep_water));
        QPainter painter(&wash_);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // Lets the washes be given in sheet coordinates. The factor comes from the image's real
        // size, since the division by 8 may have dropped a remainder.
        painter.scale(wash_.width() / sheet.w, wash_.height() / sheet.h);
        // The shallows are laid along the coast before the land, which then covers their inland
        // half.
        for (std::size_t index = 0; index < coast.size(); index += 8)
            mist(painter, rect::around(coast[index], 560, 560), shallows.with_alpha(0.36));
        for (const geography::blot& islet : geography::islets)
            mist(painter, rect::around(on_sheet(islet.middle), islet.width * 2.4, islet.height * 3.4), shallows);
        QPainterPath land;
        land.addPolygon(land_);
        painter.fillPath(land, to_qt(silk));
        // The clip keeps the soils from staining the sea. It is lifted again because the mottling
        // goes over land and water alike.
        painter.setClipPath(land);
        for (const geography::blot& soil : geography::soils)
            mist(painter, rect::around(on_sheet(soil.middle), soil.width, soil.height), soil.tint.with_alpha(0.72));
        painter.setClipping(false);
        // A few large specks stretched over the sheet become stains, and a finer set gives grain.
        painter.drawImage(to_qt(sheet), mottling(24, 18, 0.1, brush_));
        painter.drawImage(to_qt(sheet), mottling(110, 130, 0.06, brush_));
        // The weave stays out of the small image, where stretching would blur it, and is repeated
        // as a pattern instead. Its 96 specks become 288 across and 144 down, which draws them out
        // into threads.
        weave_ = QBrush(mottling(96, 96, 0.07, brush_));
        weave_.setTransform(QTransform::fromScale(3, 1.5));
    }

    // Knows the mainland only; islets do not count as land.
    bool is_land(point spot) const { return land_.containsPoint(to_qt(spot), Qt::OddEvenFill); }

    void add_waves() {
        for (double y = 30; y < sheet.h; y += 64) {
            for (double x = brush_.between(0, 150); x < sheet.w; x += 150) {
                // Both chances are drawn before the test below, so a wave that is left out still
                // uses up the same draws.
                const point foot = brush_.near({x, y}, 26, 8);
                // Two slow waves of different length add up to regions of busy and empty sea, and
                // the stray part frays their borders. Below 0.1 nothing is drawn; at 1.5 the crest
                // is pale with an alpha of 0.2 + 1.5 * 0.13 = 0.395.
                const double swell = std::sin(x / 310 + y / 420) + std::sin(y / 190 - x / 670) + brush_.stray(0.7);
                // A wave rises from its foot and spreads about 65 to either side, so its upper
                // corners are tested for land as well as the foot.
                if (swell < 0.1 || is_land(foot - point{70, 30}) || is_land(foot + point{70, -30}) || is_land(foot))
                    continue;
                const color tint = (swell > 1.2 ? color{0xeef2e2} : water_ink).with_alpha(0.2 + swell * 0.13);
                add_standing(foot, 130, 36, [=](QPainter& painter) { wave(painter, foot, 126, tint); });
            }
        }
    }

    void add_waters() {
        for (const geography::river& each : geography::rivers) {
            // The end is then trimmed until the last point but one is on land, so the river runs
            // just past the shore. A course therefore has to start on land, or the trimming would
            // find no place to stop.
            line course = rounded(roughened(laid_on_sheet(each.course), 2, 0.26, brush_.seed()), 2);
            while (!is_land(course.at(course.size() - 2))) course.pop_back();
            line bank, far_bank;
            for (std::size_t index = 1; index < course.size(); ++index) {
                const point flow = course[index] - course[index - 1];
                // The river widens steadily from its source. With a mouth of 40 the half width is
                // about 1.5 there, 11.5 midway and close to 21.5 at the end.
                const double half_width = 1.5 + each.mouth_width / 2 * index / course.size();
                // The flow turned by a right angle and brought to the half width. Neighbouring
                // points must differ, since the length is a divisor.
                const point aside = point{-flow.y, flow.x} * (half_width / flow.length());
                bank.push_back(course[index] + aside);
                far_bank.push_back(course[index] - aside);
                if (index % 3 == 0) clearings_.push_back(rect::around(course[index], 30, 30));
            }
            // Down one bank and back up the other makes a closed ring. It is filled without an
            // edge and the banks are drawn separately, because an outline would put a line across
            // the mouth.
            line bed = bank;
            bed.insert(bed.end(), far_bank.rbegin(), far_bank.rend());
            add_patch(bed, fresh_water, Qt::NoPen);
            for (const line& side : {bank, far_bank}) add_line(side, pen(water_ink.with_alpha(0.6), 1.6));
            // A soft patch four times as wide as the mouth blends the river into the sea.
            const rect mouth = rect::around(course.back(), each.mouth_width * 4, each.mouth_width * 4);
            add(mouth, [](QPainter& painter, rect box) { mist(painter, box, fresh_water); });
        }
        for (const geography::blot& lake : geography::lakes) {
            const point middle = on_sheet(lake.middle);
            add_patch(shore_of(lake, brush_.seed()), fresh_water, pen(water_ink.with_alpha(0.7), 2));
            add_standing(middle + point{0, 8}, 70, 20, [=](QPainter& painter) {
                wave(painter, middle + point{0, 8}, 70, water_ink.with_alpha(0.5));
            });
            clearings_.push_back(rect::around(middle, lake.width, lake.height));
        }
        for (const geography::blot& islet : geography::islets)
            add_patch(shore_of(islet, brush_.seed()), color{0xc8c496}, pen(ink.with_alpha(0.8), 2.6));
    }

    void add_ways() {
        QPen dashes = pen(ui::theme::cinnabar.with_alpha(0.6), 3);
        // Qt counts dashes in pen widths, so at a width of 3 this is 18 drawn, 9 empty, 3 drawn
        // and 9 empty. The broad pale band goes down first, beneath the dashes.
        dashes.setDashPattern({6, 3, 1, 3});
        for (const line& border : geography::borders) {
            const line course = rounded(roughened(laid_on_sheet(border), 2, 0.16, brush_.seed()), 1);
            add_line(course, pen(ui::theme::cinnabar.with_alpha(0.09), 20));
            add_line(course, dashes);
        }
        QPen dots = pen(color{0x6a4e2c}.with_alpha(0.6), 4);
        dots.setDashPattern({2, 2.5});
        for (const line& road : geography::roads)
            add_line(rounded(roughened(laid_on_sheet(road), 2, 0.13, brush_.seed()), 1), dots);
        for (const map_area_info& area : map_area_info::get_list())
            if (area.id != area_id::drifting_island)
                clearings_.push_back(rect::around(on_sheet({area.position.x, area.position.y}), 200, 130));
    }

    // Only the ground has to be free, so crowns and summits may overlap. For a width of 100 and a
    // height of 80 that is 60 across and the lowest 44. The land lies to the west and north of the
    // coast, so one point to the lower right is enough to keep things off the shore.
    bool has_room(point foot, double width, double height) const {
        const QRectF ground(foot.x - width * 0.3, foot.y - height * 0.55, width * 0.6, height * 0.55);
        return std::none_of(clearings_.begin(), clearings_.end(),
                            [&](rect taken) { return ground.intersects(to_qt(taken)); }) &&
               is_land(foot + point{width / 2, 12});
    }

    void strew(const geography::tract& tract) {
        const line spine = laid_on_sheet(tract.spine);
        for (int index = 0; index < tract.count; ++index) {
            // Spreads the things evenly over the spine's stretches. With 4 things on 3 points the
            // last gets 3.5 / 4 * 2 = 1.75, three quarters along the second stretch. The added
            // half keeps the result below the last index, so the next point always exists; a spine
            // needs at least two.
            const double along = (index + 0.5) / tract.count * (spine.size() - 1);
            const auto stretch = static_cast<std::size_t>(along);
            const point middle = spine[stretch] + (spine[stretch + 1] - spine[stretch]) * (along - stretch);
            const point foot = brush_.near(middle, tract.spread, tract.spread);
            const double size = tract.size * brush_.between(0.7, 1.2);
            // A thing without room is dropped and not tried elsewhere, so the tract's count is an
            // upper limit.
            if (!has_room(foot, size, size * 0.8)) continue;
            // The tract is held by reference, which works because it lives in a global table. The
            // seed is fixed now, so every tile that meets this thing draws it alike.
            add_standing(foot, size * 1.3, size * 1.1, [&tract, foot, size, seed = brush_.seed()](QPainter& painter) {
                landmarks::grow(painter, tract, foot, size, seed);
            });
            // Fields claim their ground, so the order of the tracts matters: whatever is listed
            // later grows around them.
            if (tract.kind == growth::fields)
                clearings_.push_back(rect::around(foot - point{0, size * 0.2}, size, size * 0.4));
        }
    }

    void add_province_names() {
        for (const auto& [zhou, site] : geography::inscriptions) {
            const rect box = rect::around(on_sheet(site), 300, 150);
            add(to_qt(box), [box, name = map_tool::get_zhou_name(zhou)](QPainter& painter) {
                landmarks::inscription(painter, box, name);
            });
            // The clearing is smaller than the name's box, 240 by 90 out of 300 by 150, so things
            // may grow up to the letters' edge.
            clearings_.push_back(box.inset(30));
        }
    }

    void add_sea_things() {
        for (const geography::blot& islet : geography::islets) {
            // The rock's foot is set a little below the middle of its islet, which leaves shore
            // visible in front of it.
            const point foot = on_sheet(islet.middle) + point{0, islet.height * 0.2};
            const double width = islet.width * 0.8;
            add_standing(foot, width * 1.2, width, [=, seed = brush_.seed()](QPainter& painter) {
                mountain(painter, foot, width, width * 0.7, azurite, seed);
            });
        }
        for (const point foot : laid_on_sheet(geography::junks))
            add_standing(foot, 100, 100, [=](QPainter& painter) { junk(painter, foot, 96); });
    }

    void add_clouds() {
        for (const geography::blot& each : geography::clouds) {
            const point foot = on_sheet(each.middle);
            add(to_qt(rect::around(foot, each.width, each.width * 0.5)),
                [foot, width = each.width, seed = brush_.seed()](QPainter& painter) {
                    cloud(painter, foot, width, seed);
                });
        }
    }

    // The seed is fixed, so the sheet comes out the same each time the chart is built.
    hand brush_{11};
    QPolygonF land_;
    QImage wash_;
    QBrush weave_;
    // Where nothing may grow: waters, fields and the sites of areas.
    std::vector<rect> clearings_;
    // Painted from first to last, so a later stroke covers an earlier one.
    std::vector<stroke> strokes_;
};

}  // namespace

void paint(QPainter& painter, ui::rect part) {
    // Built once, during the first call, which therefore takes much longer than those after it;
    // later calls only draw.
    static const chart world;
    world.paint(painter, part);
}

}  // namespace qingya::world_chart
