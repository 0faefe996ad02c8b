/*
 * Paints the estate from hand-placed shapes: a backdrop, the walled yard in its landscape, and
 * single plots. A plot takes its soil colour from the land type and its picture from a table of
 * functions keyed by building id. Those functions share a few local helpers and the brushwork for
 * houses and trees. Nothing sorts by depth, so the order of calls decides what covers what, and
 * distant things are painted first.
 */
#include "screens/panels/estate_art.hpp"

#include <array>
#include <map>

#include "core/ids/build.hpp"
#include "screens/common/brushwork.hpp"

namespace qingya::estate_art {
namespace {

using namespace brushwork;
using ui::color;
using ui::point;
using ui::rect;
using ui::to_qt;

constexpr color stone{0x9a9c94};
constexpr color timber{0x8a6238};
constexpr color flame{0xf0a030};

// By `block_type`.
constexpr std::array soils = {color{0xd8c070}, color{0x8cb070}, color{0x88b4bc}, color{0xcc8460},
                              color{0xac9474}, color{0xccc494}, color{0xccc494}};

// The buildings are drawn round the origin, which is the middle of their front edge.
void shape(QPainter& painter, const line& corners, color fill) {
    painter.setPen(pen(ink, 1.6));
    painter.setBrush(to_qt(fill));
    painter.drawPolygon(polygon(corners));
}

// Corners are fractions of size from the middle of the base, with up negated because y grows
// downwards. At size 84 and foot {-8, -30}, at(0.5, 0.2) is {34, -46.8}.
void boulder(QPainter& painter, point foot, double size, color fill) {
    const auto at = [&](double across, double up) { return foot + point{across, -up} * size; };
    shape(painter, {at(-0.5, 0), at(-0.42, 0.45), at(-0.1, 0.75), at(0.3, 0.62), at(0.5, 0.2), at(0.44, 0)}, fill);
    // The shaded face repeats the outline's three right-hand corners, so a change to those must be
    // made in both lists.
    shape(painter, {at(0.06, 0), at(0.02, 0.4), at(0.3, 0.62), at(0.5, 0.2), at(0.44, 0)}, ui::mix(fill, ink, 0.25));
}

void grass(QPainter& painter) {
    for (const point tuft : {point{-44, -14}, point{8, -58}, point{46, -22}, point{-36, -78}})
        reeds(painter, tuft, 16, 3);
}

void villa(QPainter& painter) {
    tree(painter, {56, -44}, 62, leaf_green, 4);
    house(painter, {-4, -26}, 112, slate_tiles);
    for (const double x : {-50.0, 46.0}) house(painter, {x, 0}, 62, slate_tiles);
}

void garden(QPainter& painter) {
    painter.setPen(pen(ink, 1.4));
    painter.setBrush(to_qt(color{0x6fa8b0}));
    painter.drawEllipse(QPointF(-8, -16), 54, 17);
    house(painter, {38, -34}, 66, gold_tiles, 2);
    tree(painter, {-42, -34}, 76, peach, 7);
    boulder(painter, {52, -2}, 30, stone);
}

void rocks(QPainter& painter) {
    boulder(painter, {-8, -30}, 84, stone);
    boulder(painter, {42, -6}, 54, stone);
    boulder(painter, {-42, -2}, 44, stone);
}

void woods(QPainter& painter) {
    pine(painter, {-8, -30}, 86, pine_green);
    tree(painter, {44, -18}, 76, leaf_green, 2);
    tree(painter, {-44, -8}, 68, leaf_green, 5);
    pine(painter, {12, 0}, 58, pine_green);
}

void ore_vein(QPainter& painter) {
    boulder(painter, {0, -4}, 126, color{0x626a70});
    painter.strokePath(curve({{-44, -48}, {-20, -34}, {-14, -62}, {14, -44}, {34, -60}}), pen(color{0xc4622e}, 5));
    painter.strokePath(curve({{-36, -16}, {-4, -26}, {16, -12}, {44, -28}}), pen(color{0xc4622e}, 4));
}

void wreck(QPainter& painter) {
    shape(painter, {{-58, -8}, {-58, -72}, {-38, -60}, {-26, -68}, {-14, -36}, {6, -30}, {14, -8}}, color{0xb4ac98});
    shape(painter, {{-6, -4}, {48, -76}, {56, -70}, {4, 0}}, color{0x3c3028});
    roof(painter, {40, 0}, 60, 18, slate_tiles);
    boulder(painter, {-34, 2}, 24, stone);
}

void storehouse(QPainter& painter) {
    ui::draw_rounded(painter, {-50, -62, 100, 60}, 0, to_qt(stone), ink, 1.6);
    ui::draw_rounded(painter, {-16, -40, 32, 38}, 2, to_qt(color{0x3a4046}), ink, 1.6);
    ui::draw_diamond(painter, {0, -22}, 6, ui::theme::gold);
    roof(painter, {0, -58}, 144, 36, slate_tiles);
}

void sword_pavilion(QPainter& painter) {
    for (const double x : {-58.0, 58.0}) {
        shape(painter, {{x - 4, -52}, {x + 4, -52}, {x + 3, -6}, {x, 0}, {x - 3, -6}}, color{0xe4ecf0});
        painter.setPen(pen(ink, 4));
        painter.drawLine(QPointF(x - 10, -52), QPointF(x + 10, -52));
        painter.drawLine(QPointF(x, -52), QPointF(x, -68));
    }
    house(painter, {0, 0}, 96, color{0x27587c}, 3);
}

void lumber_camp(QPainter& painter) {
    pine(painter, {48, -34}, 76, pine_green);
    house(painter, {-22, -26}, 104, thatch);
    // Logs of radius 9 in two rows: the lower three rest on y 0, and the upper two sit over the
    // gaps, as x 23 does between 14 and 33.
    for (const point log : {point{14, -9}, point{33, -9}, point{52, -9}, point{23, -25}, point{42, -25}}) {
        painter.setPen(pen(timber, 3));
        painter.setBrush(to_qt(color{0xe0c088}));
        painter.drawEllipse(to_qt(log), 9, 9);
    }
}

void quarry(QPainter& painter) {
    boulder(painter, {-14, -18}, 112, stone);
    // These points are top left corners. The upper block ends at y -43 + 21 = -22, just where the
    // lower two begin, and straddles the joint between x 34 and 36.
    for (const point block : {point{4, -22}, point{36, -22}, point{20, -43}})
        ui::draw_rounded(painter, {block.x, block.y, 30, 21}, 1, to_qt(color{0xd4d4c8}), ink, 1.6);
}

void ore_mine(QPainter& painter) {
    boulder(painter, {0, -2}, 136, color{0x7a7468});
    ui::draw_rounded(painter, {-22, -50, 44, 48}, 0, to_qt(ink), timber, 7);
    shape(painter, {{-34, -58}, {34, -58}, {34, -49}, {-34, -49}}, timber);
    boulder(painter, {50, 2}, 26, color{0xa85a34});
}

void smelter(QPainter& painter) {
    mist(painter, rect::around({10, -94}, 80, 46), color{0x50504c}.with_alpha(0.7));
    shape(painter, {{-44, -2}, {-36, -46}, {-16, -66}, {-14, -86}, {14, -86}, {16, -66}, {36, -46}, {44, -2}},
          color{0x96603c});
    mist(painter, rect::around({0, -18}, 84, 64), flame.with_alpha(0.8));
    shape(painter, {{-15, -2}, {-13, -26}, {0, -36}, {13, -26}, {15, -2}}, flame);
}

// plot looks ids up with at(), which throws for an id without an entry, so a new building needs a
// line here.
const std::map<int, void (*)(QPainter&)> buildings = {
    {build_id::empty_ground, grass},
    {build_id::villa, villa},
    {build_id::garden, garden},
    {build_id::rocks, rocks},
    {build_id::woods, woods},
    {build_id::ore_vein, ore_vein},
    {build_id::wreck, wreck},
    {build_id::storehouse, storehouse},
    {build_id::sword_pavilion, sword_pavilion},
    {build_id::lumber_camp, lumber_camp},
    {build_id::quarry, quarry},
    {build_id::ore_mine, ore_mine},
    {build_id::smelter, smelter},
};

}  // namespace

void countryside(QPainter& painter, rect box) {
    painter.fillRect(to_qt(box), ui::vertical_wash(0, box.h, silk, color{0xb8bc90}));
    hand brush(4);
    for (int blot = 0; blot < 14; ++blot)
        mist(painter, rect::around(brush.near(box.center(), box.w / 2, box.h / 2), 620, 280),
             (blot % 2 ? color{0x90ac84} : color{0xe4d4a4}).with_alpha(0.45));
}

void grounds(QPainter& painter, rect box, rect court) {
    hand brush(9);
    // The upper limit on height comes from the room above the yard: with 380 units there it is
    // 310, so even a foot raised by 50 leaves 20 above the peak.
    for (double x = box.x + 260; x < box.right() - 240; x += 170)
        mountain(painter, {x, court.y - brush.between(0, 50)}, 420, brush.between(150, court.y - box.y - 70),
                 brush.stray(1) < 0 ? azurite : malachite, brush.seed());
    const rect wall = court.inset(-16);
    for (double y = court.y + 10; y < box.bottom() - 30; y += 22) {
        for (int each = 0; each < 3; ++each) {
            const point foot{brush.between(box.x + 60, box.right() - 60), y};
            const unsigned seed = brush.seed() / 16;
            // The band is deeper above and below, 110 against 50 at the sides, because plants rise
            // from their foot: a pine of 96 below the wall must not reach over it.
            if (wall.inset(-50, -110).contains(foot)) continue;
            // A remainder of 3 plants nothing and leaves a gap. A seed of 5 gives a green tree and
            // 9 a peach one, since 9 divides by 3.
            if (seed % 4 == 0) pine(painter, foot, 96, pine_green);
            if (seed % 4 == 1) tree(painter, foot, 84, seed % 3 ? leaf_green : peach, seed);
            if (seed % 4 == 2) reeds(painter, foot, 22, seed);
        }
    }
    // One outline stroked three times, 20, 16 and 2 wide, gives a tiled wall with 2 units of ink
    // along both edges. Only the first pass fills the yard.
    ui::draw_rounded(painter, wall, 10, to_qt(color{0xd8cca8}), ink, 20);
    ui::draw_rounded(painter, wall, 10, Qt::NoBrush, slate_tiles, 16);
    ui::draw_rounded(painter, wall, 10, Qt::NoBrush, color{0xb4c0c8}, 2);
    painter.setPen(QPen(to_qt(ink.with_alpha(0.3)), 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // The outlines are 168 wide and a plot's tile fills 180 over the same middle, so they show
    // just where no tile is laid.
    for (double y = court.y; y < court.bottom(); y += plot_pitch)
        for (double x = court.x; x < court.right(); x += plot_pitch)
            painter.drawRoundedRect(to_qt(rect{x, y, plot_pitch, plot_pitch}.inset(16)), 12, 12);
    house(painter, {court.center().x, wall.bottom() + 52}, 150, slate_tiles);
}

void plot(QPainter& painter, rect box, block_type land, int building) {
    // The order of soils must follow block_type; a value past the seventh makes at() throw.
    const color soil = soils.at(static_cast<int>(land));
    ui::draw_rounded(painter, box.inset(2), 12, ui::vertical_wash(0, box.h, ui::mix(soil, silk, 0.3), soil),
                     ui::mix(soil, ink, 0.6), 3);
    // Buildings are drawn about the origin, so it moves to their foot line: {92, 134} in a tile of
    // 184. The painter is left shifted, so nothing that expects the tile's own coordinates may
    // follow.
    painter.translate(box.center().x, box.bottom() - 50);
    buildings.at(building)(painter);
}

}  // namespace qingya::estate_art
