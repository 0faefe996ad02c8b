/*
 * Answers the world map's questions from the running game's state and changes nothing. Areas are
 * gathered from the places open in each province, and a place's text joins its fixed description
 * with a rumour that depends on the beast there. Costs are reckoned from where the player stands
 * now.
 */
#include "activities/travel.hpp"

#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/map_area_info.hpp"
#include "world/map_info.hpp"
#include "world/map_tool.hpp"
#include "world/place_entity.hpp"

namespace qingya::travel {
namespace {

// The kind is read from the area's displayed name, so renaming an area in the tables can change
// it. A name with both texts counts as a city.
area_kind kind_of(const std::string& area_name) {
    if (text::contains(area_name, "城")) return area_kind::city;
    return text::contains(area_name, "三仙岛") ? area_kind::island : area_kind::wilds;
}

// Empty unless the place is in the list from map_tool and has a beast. A beast still in the find
// state is only hinted at; its name appears in the other states.
std::string rumour(int place) {
    if (!contains(map_tool::get_maoxian_list(true), place)) return "";
    const ref<hugebeast> beast = game().place_entitys.at(place)->beast;
    if (!beast) return "";
    if (beast->state == hunt_state::find) return "传言附近有奇怪的痕迹";
    return text::format("此处有待{0}的{1}", beast->state == hunt_state::hunt ? "狩猎" : "采集", beast->name);
}

}  // namespace

const std::array<province, 10>& provinces() {
    static const std::array<province, 10> all = {{
        {map_type::zhongzhou, {126, 101}},
        {map_type::lanzhou, {1164.8f, 676}},
        {map_type::xuanzhou, {1164.8f, -519}},
        {map_type::qizhou, {726, -1407}},
        {map_type::ningzhou, {-46, -756}},
        {map_type::qianzhou, {-979, -458}},
        {map_type::yunzhou, {120, 924}},
        {map_type::yuezhou, {-1164.8f, 485}},
        {map_type::hongzhou, {-519, 1176}},
        {map_type::donghai, {-1164.8f, -478}},
    }};
    return all;
}

std::vector<open_area> open_areas() {
    std::vector<open_area> areas;
    for (int zhou = 0; zhou < count_of(game().big_map_data); ++zhou) {
        for (const int place : game().big_map_data.at(zhou)) {
            const int id = map_info::get(place).area;
            // Places without an area are skipped. An area met in provinces 0 and 3 is listed once,
            // under province 0, since provinces are walked in ascending order.
            if (id == area_id::none || any_of(areas, [id](const open_area& known) { return known.id == id; })) continue;
            const map_area_info area = map_area_info::get(id);
            areas.push_back({id, static_cast<map_type>(zhou), area.name, area.position, kind_of(area.name)});
        }
    }
    return areas;
}

std::vector<int> places_in(int area, map_type zhou) {
    return filter(game().big_map_data.at(static_cast<int>(zhou)),
                  [area](int place) { return map_info::get(place).area == area; });
}

std::string describe(int place) { return "　　" + map_info::get(place).info + "\n　　" + rumour(place) + "\n"; }

std::string cost_text(int place) {
    const int cost = map_tool::get_move_cost(game().now_place, place, false);
    return cost > 0 ? text::format("移动到此处大约消耗{0}行动力", cost) : "移动到此处不消耗额外行动力";
}

}  // namespace qingya::travel
