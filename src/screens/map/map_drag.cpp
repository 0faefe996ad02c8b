/*
 * Puts the painted sheet in a view that pans and zooms, with boards to press for areas and
 * provinces. The constructor stacks the layers in order: painted tiles, the route, area boards,
 * province boards and the banner. The zoom decides which set of boards is visible, while
 * show_areas rebuilds the area boards when the player's area or the open ones change. Positions
 * from the tables pass through on_sheet before they are used, and layers as large as the sheet let
 * their children use its coordinates directly.
 */
#include "screens/map/map_drag.hpp"

#include "platform/text.hpp"
#include "screens/map/landmarks.hpp"
#include "screens/map/world_chart.hpp"
#include "ui/image.hpp"
#include "ui/label.hpp"
#include "ui/stamp.hpp"
#include "world/data_manager.hpp"
#include "world/map_area_info.hpp"
#include "world/map_info.hpp"
#include "world/map_tool.hpp"

namespace qingya {
namespace {

using ui::point;
using ui::rect;

constexpr double least_zoom_for_areas = 0.6;

point site_of(int area) {
    const doubles position = map_area_info::get(area).position;
    return world_chart::on_sheet({position.x, position.y});
}

// The offset is the middle with both signs turned: an offset of (-300, 200) stands for the point
// (300, -200) of the table.
point middle_of(const travel::province& which) { return world_chart::on_sheet({-which.offset.x, -which.offset.y}); }

// Each board hangs over the name that is painted there.
point name_site_of(const travel::province& which) {
    // Every province needs an entry among the inscriptions, since the one found is read without
    // asking whether there was any.
    const auto& names = geography::inscriptions;
    return world_chart::on_sheet(std::ranges::find(names, which.zhou, &std::pair<map_type, point>::first)->second);
}

int players_area() { return map_info::get(game().now_place).area; }

// A name on a hanging board, which lights up under the pointer.
class signboard : public ui::node {
public:
    // The board is given relative to the node's own box. An area's sign is taller than its board
    // because the picture above belongs to it, and so a press on the picture counts too.
    signboard(const std::string& name, int size, rect board, ui::color face) : board_(board), face_(face) {
        add<ui::label>(board.inset(12, 0), name, size).centered().one_line();
    }

private:
    void paint(QPainter& painter) override {
        const double glow = is_held() ? 0.35 : is_hovered() ? 0.18 : 0;
        painter.setPen(brushwork::pen(ui::theme::gold, board_.h / 24));
        painter.setBrush(ui::to_qt(ui::mix(face_, ui::theme::bright_gold, glow)));
        painter.drawPath(ui::plaque(board_, board_.h / 6));
    }

    rect board_;
    ui::color face_;
};

class route_line : public ui::node {
public:
    route_line(point from, point to) : node(world_chart::sheet), from_(from), to_(to) {}

private:
    void paint(QPainter& painter) override {
        const point way = to_ - from_;
        QPainterPath arc(ui::to_qt(from_));
        // The bend lies to the left of the direction of travel. For a way of (200, 0) the control
        // point is 30 above the middle and the curve rises 15. When both ends are the same there
        // is no way to bend, and the glow alone marks the place.
        arc.quadTo(ui::to_qt(from_ + way / 2 + point{way.y, -way.x} * 0.15), ui::to_qt(to_));
        QPen dots = brushwork::pen(ui::theme::cinnabar, 11);
        dots.setDashPattern({0.6, 2.2});
        painter.strokePath(arc, dots);
        ui::stamp{"destination glow"}.draw(painter, rect::around(to_, 420, 300), [](QPainter& sheet, rect box) {
            brushwork::mist(sheet, box, ui::color{0xfff0b0}.with_alpha(0.9));
        });
    }

    point from_, to_;
};

}  // namespace

// on_area is kept because area boards are made again later, while the province boards are made
// once and each hold a copy of on_province. The index they report is the position in
// travel::provinces().
map_drag::map_drag(std::function<void(int, map_type)> on_area, std::function<void(int)> on_province)
    : pan_view(world_chart::sheet.w, world_chart::sheet.h), on_area_(std::move(on_area)) {
    add_painting();
    route_layer_ = &add<ui::node>(world_chart::sheet);
    small_map_layer_ = &add<ui::node>(world_chart::sheet);
    big_map_layer_ = &add<ui::node>(world_chart::sheet);
    for (int index = 0; const travel::province& each : travel::provinces()) {
        const rect board{0, 0, 400, 222};
        const rect box = rect::around(name_site_of(each), board.w, board.h);
        big_map_layer_->add<signboard>(box, map_tool::get_zhou_name(each.zhou), 112, board, ui::theme::panel)
            .set_on_press([on_province, index] { on_province(index); });
        ++index;
    }
    banner_ = &add<ui::image>({0, 0, 84, 130}, landmarks::banner);
    // The banner lies above the boards and would otherwise catch presses meant for them.
    banner_->let_pointer_through();
    show_areas();
    switch_layers();
}

// In tiles, so that it can be painted a little at a time. They overlap to hide the seams.
void map_drag::add_painting() {
    constexpr double side = 650, overlap = 8;
    for (double y = 0; y < world_chart::sheet.h; y += side) {
        for (double x = 0; x < world_chart::sheet.w; x += side) {
            const rect tile{x, y, side + overlap, side + overlap};
            add<ui::image>(tile, [tile](QPainter& painter, rect) {
                // Shifts the painter so that the chart can draw in sheet coordinates: in the tile
                // at x 1300, sheet point 1310 falls at 10.
                painter.translate(-tile.x, -tile.y);
                world_chart::paint(painter, tile);
            }).paint_ahead();
        }
    }
}

void map_drag::show_areas() {
    constexpr double width = 300, picture_height = 180, board_height = 66;
    const int here = players_area();
    const std::vector<travel::open_area> areas = travel::open_areas();
    // Stores the new state and compares it with the old one in a single step. drawn_ starts empty
    // and equals nothing, so the first call always draws. Returning early may skip the banner as
    // well, since its place depends only on the player's area, which is part of the pair.
    if (const std::pair now{here, areas}; std::exchange(drawn_, now) == now) return;

    small_map_layer_->clear();
    for (const travel::open_area& each : areas) {
        const point site = site_of(each.id);
        // The picture's lower edge is 24 below the site and the board hangs beneath it. A name of
        // three characters gets a board 3 * 42 + 50 = 176 wide.
        const rect box{site.x - width / 2, site.y + 24 - picture_height, width, picture_height + board_height};
        const rect board =
            rect{0, picture_height, width, board_height}.centered(text::length(each.name) * 42 + 50, board_height);
        auto& sign = small_map_layer_->add<signboard>(box, each.name, 42, board,
                                                      each.id == here ? ui::theme::cinnabar : ui::theme::panel);
        sign.add<ui::image>({0, 0, width, picture_height},
                            [each](QPainter& painter, rect frame) { landmarks::area(painter, frame, each); })
            .paint_ahead();
        sign.set_on_press([this, each] { on_area_(each.id, each.zhou); });
    }
    banner_->set_visible(here != area_id::none);
    // The banner is 130 high, so this sets its foot level with the site, to the right of the
    // picture's middle.
    if (here != area_id::none) banner_->move_to(site_of(here) + point{112, -130});
}

void map_drag::show_province(const travel::province& which) {
    set_zoom(1);
    // Board visibility is set nowhere but in switch_layers, so it has to follow each change of
    // zoom.
    switch_layers();
    look_at(middle_of(which));
}

void map_drag::look_at_area(int area) {
    if (area != area_id::none) look_at(site_of(area));
}

void map_drag::show_route(int area) {
    route_layer_->clear();
    if (area == area_id::none) return;
    const int here = players_area();
    // A player who is in no area has no starting point; the route then begins and ends at the
    // target.
    route_layer_->add<route_line>(site_of(here == area_id::none ? area : here), site_of(area));
}

// The base class goes first, because switch_layers reads the zoom it has just changed.
bool map_drag::pinched(point center, double factor) {
    pan_view::pinched(center, factor);
    switch_layers();
    return true;
}

void map_drag::switch_layers() {
    // The two tests are exact opposites, so one layer is always shown and never both; a zoom of
    // exactly 0.6 shows areas.
    small_map_layer_->set_visible(zoom() >= least_zoom_for_areas);
    big_map_layer_->set_visible(zoom() < least_zoom_for_areas);
}

}  // namespace qingya
