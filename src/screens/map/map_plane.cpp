/*
 * Joins the map, the province tabs and two cards into the window for travelling. A press on an
 * area opens a card listing its places, or goes straight to the place when there is just one; the
 * place's card shows the cost and sets out. Both cards share the right side, so each is opened
 * only after close_cards has hidden the other. That call also wipes the route, which is why
 * show_route has to come after it.
 */
#include "screens/map/map_plane.hpp"

#include "activities/action_menu.hpp"
#include "screens/map/map_drag.hpp"
#include "ui/scroll_view.hpp"
#include "world/data_manager.hpp"
#include "world/map_area_info.hpp"
#include "world/map_info.hpp"
#include "world/map_tool.hpp"

namespace qingya {
namespace {

std::vector<std::string> province_names() {
    std::vector<std::string> names;
    for (const travel::province& each : travel::provinces()) names.push_back(map_tool::get_zhou_name(each.zhou));
    return names;
}

// Gives the number of provinces, one past the last index, when the player is in none of them.
int players_province() {
    const auto& all = travel::provinces();
    return static_cast<int>(std::ranges::find(all, game().now_zhou, &travel::province::zhou) - all.begin());
}

}  // namespace

// map_ is not yet set when redraw_ is built; the callback reaches it through the window when it
// runs.
map_plane::map_plane() : window("", 2310, 1056), redraw_(*this, [this] { map_->show_areas(); }) {
    ui::rect page = area().inset(-8, 0);
    const auto show_province = [this](int index) {
        close_cards();
        map_->show_province(travel::provinces().at(index));
    };
    big_map_buttons_ = &add<ui::tabs>(page.cut_left(150), province_names(), show_province, ui::grid(1, 89, 8.6));
    add<ui::card>(page.inset(-3)).sunken().accent(ui::theme::gold);
    // A press on a province's board is passed to the tabs, which hold show_province, instead of
    // moving the map directly.
    map_ = &add<map_drag>(
        page, [this](int area, map_type zhou) { open_small_plane(area, zhou); },
        [this](int index) { big_map_buttons_->select(index); });
    const ui::rect side = page.inset(24, 70).cut_right(620);
    small_map_bg_ = &add<ui::panel>({side.right() - 440, side.y, 440, 0}, ui::column(), 40);
    map_info_plane_ = &add<ui::panel>(side, ui::layout{}, 40);
}

void map_plane::open_map() {
    close_cards();
    map_->show_areas();
    // The exchange gives the old value, so this runs on the first opening only. An area of none
    // leaves the view where it is, though the province is still marked.
    if (!std::exchange(has_been_opened_, true)) {
        map_->look_at_area(map_info::get(game().now_place).area);
        big_map_buttons_->mark(players_province());
    }
    open();
}

void map_plane::close_cards() {
    small_map_bg_->hide();
    map_info_plane_->hide();
    map_->show_route(area_id::none);
}

void map_plane::open_small_plane(int a, map_type t) {
    if (!action_menu::check_can_move()) return;
    std::vector<int> places = travel::places_in(a, t);
    // The count is taken before the player's own place is dropped. An area whose single place is
    // where the player stands thus shows that place, not an empty list, and of two places the
    // other is still offered as a list.
    if (places.size() == 1) return display_map_info(places.front());
    remove_first(places, game().now_place);

    close_cards();
    map_->show_route(a);
    small_map_bg_->clear();
    small_map_bg_->add<ui::heading>(map_area_info::get(a).name);
    for (const int place : places)
        small_map_bg_->add<ui::button>(map_info::get(place).name, [this, place] { display_map_info(place); })
            .accent(ui::theme::gold);
    small_map_bg_->add<ui::button>("返回", [this] { close_cards(); });
    small_map_bg_->show();
}

// The page is used up from the outside in: heading and whereabouts from the top, buttons and then
// the cost from the bottom. The description scrolls in what remains, so it has to be added last.
void map_plane::display_map_info(int id) {
    const map_info place = map_info::get(id);
    close_cards();
    map_->show_route(place.area);

    ui::panel& card = *map_info_plane_;
    card.clear();
    ui::rect page = card.area();
    card.add<ui::heading>(page.cut_top(80, 4), place.name, ui::theme::heading);
    const std::string whereabouts = map_tool::get_zhou_name(place.zhou) + " · " + map_area_info::get(place.area).name;
    card.add<ui::label>(page.cut_top(48), whereabouts, 32).muted();
    ui::rect buttons = page.cut_bottom(96);
    card.add<ui::button>(buttons.cut_left(190), "收起", [this] { close_cards(); });
    card.add<ui::button>(buttons, "前往").primary().on_press([this, id] {
        // The window closes before the move begins, so that the map is out of the way of whatever
        // the move brings up.
        close();
        map_tool::move_to_place(id, true, true);
    });
    card.add<ui::label>(page.cut_bottom(56), travel::cost_text(id), 32, ui::theme::gold).centered().one_line();
    card.add<ui::scroll_view>(page).add<ui::label>(travel::describe(id));
    card.show();
}

}  // namespace qingya
