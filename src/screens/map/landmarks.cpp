/*
 * Paints the pictures that stand on the world map, from strewn trees and hills to the areas, the
 * banner, the title and the compass. Most take a foot, the point on the ground they stand on, and
 * build upwards from it with negative y, drawing from back to front. The function grow chooses a
 * picture by the kind of a tract, and area chooses by the kind of an area and then by words in its
 * name. Nothing is remembered here: variation comes from seeds, so a caller who wants the same
 * picture again must pass the same seed.
 */
#include "screens/map/landmarks.hpp"

#include <algorithm>

#include "core/ids/area.hpp"
#include "platform/text.hpp"

namespace qingya::landmarks {
namespace {

using namespace brushwork;
using geography::growth;
using ui::color;
using ui::point;
using ui::rect;
using ui::to_qt;

// Positions are shares of the width, counted from the foot with up positive. For a width of 100
// the crest runs from 50 left to 50 right and passes 24 above the foot. The fill fades to nothing
// at the foot and only the crest is stroked, so the sand has no lower edge.
void dune(QPainter& painter, point foot, double width) {
    const auto at = [&](double across, double up) { return foot + point{across, -up} * width; };
    const QPainterPath crest = curve({at(-0.5, 0), at(-0.2, 0.06), at(0.05, 0.24), at(0.25, 0.08), at(0.5, 0.02)});
    painter.fillPath(crest, ui::vertical_wash(at(0, 0.2).y, foot.y, color{0xc4924c}, color{0xd8b878}.with_alpha(0)));
    painter.strokePath(crest, pen(color{0x7c5628}.with_alpha(0.6), 1.8));
}

// Six plots in three columns and two rows, slanted because each point moves right as it goes up.
// For a width of 100 the near edge runs from -60 to 39 and the far edge, 36 higher, from -40 to
// 59, which keeps the whole roughly centred on the foot.
void field(QPainter& painter, point foot, double width, unsigned seed) {
    hand brush(seed);
    const auto at = [&](double across, double up) { return foot + point{across - 0.6 + up * 0.2, -up * 0.36} * width; };
    painter.setPen(pen(color{0x6c6a38}.with_alpha(0.5), 1.3));
    for (const double left : {0.0, 0.33, 0.66}) {
        for (const double low : {0.0, 0.5}) {
            painter.setBrush(to_qt(ui::mix(color{0x94b068}, color{0xdcc068}, brush.between(0, 1)).with_alpha(0.7)));
            painter.drawPolygon(
                polygon({at(left, low), at(left + 0.33, low), at(left + 0.33, low + 0.5), at(left, low + 0.5)}));
        }
    }
}

// Buildings behind the wall come first, then the wall, then the gate, gatehouse and corner towers
// over it. The capital has a wider wall, gold tiles and a further hall at the back.
void city(QPainter& painter, point foot, bool is_capital) {
    const color tiles = is_capital ? gold_tiles : slate_tiles;
    const double half = is_capital ? 124 : 98;
    constexpr color masonry{0x9c9c90};
    const rect wall{foot.x - half, foot.y - 40, 2 * half, 40};
    if (is_capital) house(painter, foot - point{0, 66}, 112, tiles, 2);
    for (const double side : {-1.0, 1.0})
        house(painter, foot + point{side * half * 0.52, -44}, 56, tiles, is_capital ? 2 : 1);
    // The battlements reach 2 below the wall's top and are drawn before it, so the wall covers
    // their feet. On the 196 wide wall of a common city the last one starts at 186 and ends
    // exactly at the corner.
    for (double x = wall.x; x < wall.right() - 8; x += 15.5)
        ui::draw_rounded(painter, {x, wall.y - 7, 10, 9}, 0, to_qt(masonry), ink, 1.2);
    ui::draw_rounded(painter, wall, 0, ui::vertical_wash(wall.y, foot.y, masonry, color{0x74766e}), ink, 1.8);
    painter.setPen(pen(ink.with_alpha(0.25), 1));
    for (double y = wall.y + 10; y < foot.y; y += 10) painter.drawLine(QPointF(wall.x, y), QPointF(wall.right(), y));
    // The corner radius is half the width, which makes the top an arch. The rounded lower corners
    // fall in the 14 that hang below the foot, so the part on the wall has straight sides.
    ui::draw_rounded(painter, {foot.x - 14, foot.y - 30, 28, 44}, 14, to_qt(color{0x5c1e18}), ink, 1.8);
    house(painter, foot - point{0, 42}, 84, tiles, is_capital ? 1 : 2);
    for (const double side : {-1.0, 1.0}) house(painter, foot + point{side * (half - 6), -42}, 40, tiles);
}

// The middle peak comes after the two beside it and so stands in front; the clouds come last to
// hide where the rocks end.
void isles(QPainter& painter, point foot) {
    mist(painter, rect::around(foot - point{0, 50}, 300, 190), color{0xf8f0cc}.with_alpha(0.8));
    mountain(painter, foot + point{-82, -8}, 120, 104, azurite, 3);
    mountain(painter, foot + point{84, -8}, 120, 92, azurite, 8);
    mountain(painter, foot, 170, 156, azurite, 5);
    house(painter, foot + point{4, -58}, 46, gold_tiles, 2);
    tree(painter, foot + point{-44, -18}, 44, peach, 2);
    cloud(painter, foot + point{-62, -8}, 150, 1);
    cloud(painter, foot + point{66, -6}, 150, 2);
}

bool is_named(const travel::open_area& shown, std::initializer_list<const char*> words) {
    return std::ranges::any_of(words, [&](const char* word) { return text::contains(shown.name, word); });
}

// The first match wins, and words in the name go before the province: a snowy place in xuanzhou is
// painted as snow, not basalt.
pigments rock_of(const travel::open_area& shown) {
    if (is_named(shown, {"赤"})) return ember;
    if (is_named(shown, {"雪"})) return snow;
    if (is_named(shown, {"陲", "道"})) return ochre;
    return shown.zhou == map_type::xuanzhou ? basalt : azurite;
}

void landing(QPainter& painter, point foot) {
    mist(painter, rect::around(foot - point{0, 22}, 280, 50), color{0x5c9aa4});
    house(painter, foot + point{-48, -6}, 74, thatch);
    junk(painter, foot + point{44, -6}, 104);
    reeds(painter, foot + point{-98, 0}, 36, 1);
}

// The middle tree is drawn last and is the tallest: 128 at the centre against 90 for the one 76 to
// the right. Adding 80 keeps the seeds positive and different.
void grove(QPainter& painter, point foot) {
    for (const int x : {-30, 34, -74, 76, 0})
        tree(painter, foot + point{x, -4}, 128 - std::abs(x) / 2, pine_green, x + 80);
    mist(painter, rect::around(foot - point{0, 34}, 280, 56), color{0xf4f0e0}.with_alpha(0.85));
}

// Water words are tried before woods, and any other name gets a hill. Its seed is the area's id,
// so the hill keeps its shape from one painting to the next.
void waystation(QPainter& painter, point foot, const travel::open_area& shown) {
    if (is_named(shown, {"湾", "滩", "泽"})) return landing(painter, foot);
    if (is_named(shown, {"林"})) return grove(painter, foot);
    mountain(painter, foot + point{14, 0}, 230, 140, rock_of(shown), shown.id);
    pine(painter, foot + point{-66, 0}, 66, pine_green);
    house(painter, foot + point{-14, 0}, 66, slate_tiles, shown.id == area_id::sword_sect ? 3 : 1);
}

// Leaves its font and pen set on the painter, so whatever is drawn afterwards must choose its own.
void write(QPainter& painter, rect box, const QString& words, int size, color tint) {
    painter.setFont(ui::font(size, true));
    painter.setPen(to_qt(tint));
    painter.drawText(to_qt(box), Qt::AlignCenter, words);
}

}  // namespace

// The seed settles the colour as well as the shape, so one plant never changes between paintings.
// Two trees in three are leaf green, one blossom in four is green, and maples are split evenly. A
// peak of size 100 is 120 wide and 60 to 90 high.
void grow(QPainter& painter, const geography::tract& tract, point foot, double size, unsigned seed) {
    switch (tract.kind) {
        case growth::peaks:
            return mountain(painter, foot, size * 1.2, size * hand(seed).between(0.6, 0.9), tract.colors, seed);
        case growth::pines: return pine(painter, foot, size, pine_green);
        case growth::trees: return tree(painter, foot, size, seed % 3 ? leaf_green : color{0x356a58}, seed);
        case growth::blossom: return tree(painter, foot, size, seed % 4 ? peach : leaf_green, seed);
        case growth::maples: return tree(painter, foot, size, seed % 2 ? color{0xc4622e} : color{0xcc9c38}, seed);
        case growth::reeds: return reeds(painter, foot, size, seed);
        case growth::dunes: return dune(painter, foot, size);
        case growth::fields: return field(painter, foot, size, seed);
        case growth::hamlets: return house(painter, foot, size, thatch);
    }
}

// The foot lies 2 above the bottom edge, and islands 6 higher still, which leaves room for the
// clouds about them.
void area(QPainter& painter, rect box, const travel::open_area& shown) {
    const point foot{box.center().x, box.bottom() - 2};
    if (shown.kind == travel::area_kind::city) return city(painter, foot, shown.id == area_id::capital);
    if (shown.kind == travel::area_kind::island) return isles(painter, foot - point{0, 6});
    waystation(painter, foot, shown);
}

void inscription(QPainter& painter, rect box, const std::string& name) {
    write(painter, box, QString::fromStdString(name), 116, ink.with_alpha(0.3));
}

void banner(QPainter& painter, rect box) {
    // Everything is a share of the box, so the banner scales with it. The point at 0.8 between two
    // corners at 0.96 cuts the notch in the flag's end.
    const auto at = [&](double across, double down) { return box.origin() + point{across * box.w, down * box.h}; };
    painter.setPen(pen(ink, 2));
    painter.setBrush(to_qt(ui::theme::alert));
    painter.drawPolygon(polygon({at(0.08, 0.08), at(0.96, 0.08), at(0.8, 0.3), at(0.96, 0.52), at(0.08, 0.52)}));
    painter.setPen(pen(ink, 5));
    painter.drawLine(to_qt(at(0.08, 0.04)), to_qt(at(0.08, 0.97)));
    write(painter, {at(0.1, 0).x, at(0, 0.08).y, box.w * 0.7, box.h * 0.44}, "我", int(box.h * 0.32), color{0xfff4dc});
}

void title_slip(QPainter& painter, rect box) {
    ui::draw_rounded(painter, box, 2, to_qt(color{0xe8dcb8}), ink, 4);
    ui::draw_rounded(painter, box.inset(14), 0, Qt::NoBrush, ink.with_alpha(0.6), 2);
    box = box.inset(30);
    const rect seal = box.cut_bottom(110).centered(96, 96);
    const QString title = "山海舆图";
    // The column is split into four rows for the four characters; a title of another length needs
    // that number changed.
    for (int index = 0; index < title.size(); ++index) write(painter, box.row(index, 4, 0), title[index], 124, ink);
    ui::draw_rounded(painter, seal, 8, to_qt(ui::theme::cinnabar), ui::theme::cinnabar);
    write(painter, seal, "胤", 72, silk);
}

void compass(QPainter& painter, rect box) {
    // The chart goes on drawing with the same painter, so the shift and the turns made below must
    // not outlast this call.
    const ui::painter_scope scope(painter);
    const double radius = box.w * 0.3;
    painter.translate(to_qt(box.center()));
    const QString quarters = "北东南西";
    // Letters follow the points clockwise from north, which is negative y. In a box of 460 the
    // radius is 138 and the letters sit about 186 out, just inside the edge.
    for (int index = 0; const point toward : {point{0, -1}, point{1, 0}, point{0, 1}, point{-1, 0}})
        write(painter, rect::around(toward * radius * 1.35, 80, 80), quarters[index++], 60, ink);
    painter.setBrush(to_qt(silk.with_alpha(0.55)));
    painter.setPen(pen(ink.with_alpha(0.8), 2.4));
    for (const double share : {1.0, 0.86, 0.4}) painter.drawEllipse(QPointF(), radius * share, radius * share);
    // The turn belongs to the loop's step, so it also happens after a mark without a needle. 24
    // marks of 15 degrees close the circle, and marks 0, 6, 12 and 18 carry needles, the first
    // being north.
    for (int mark = 0; mark < 24; ++mark, painter.rotate(15)) {
        painter.drawLine(QPointF(0, -radius), QPointF(0, -radius * 0.86));
        if (mark % 6 != 0) continue;
        painter.setBrush(to_qt(mark == 0 ? ui::theme::cinnabar : slate_tiles));
        painter.drawPolygon(polygon({{0, 0}, {-18, -18}, {0, -radius * 0.84}, {18, -18}}));
    }
}

}  // namespace qingya::landmarks
