/*
 * Reads place definitions from their table and builds the names shown for them. Callers get
 * copies, so the estate's changes in get() leave the table as it was.
 */
#include "world/map_info.hpp"

#include "core/ids/place.hpp"
#include "core/textasset_datas.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"
#include "world/map_area_info.hpp"

namespace qingya {
namespace {

const std::vector<map_info>& table() { return textasset_datas::records<map_info>("map_info"); }

}  // namespace

// A place inside an area reads as name(area). The cliff bottom's special name applies only while
// it has no area.
std::string map_info::_name() const {
    if (area != area_id::none) return name + "(" + map_area_info::get(area).name + ")";
    return id == place_id::cliff_bottom ? "悬崖之下" : name;
}

std::string map_info::color_name() const { return coloured(_name()); }

std::string map_info::coloured(const std::string& place_name) { return "<color=#a79540>" + place_name + "</color>"; }

map_info map_info::get(int id) {
    map_info place = table().at(id);
    // Before a game is loaded there is no estate to ask, so the plain table entry is returned.
    if (id != place_id::estate || !data_manager::data) return place;
    if (game().has_estate()) {
        const home& estate = player_estate();
        place.area = estate.area_id;
        place.zhou = estate.zhou;
        // Nothing writes an estate's own description, and a place must not be shown without one.
        if (!estate.info.empty()) place.info = estate.info;
    }
    return place;
}

std::vector<map_info> map_info::get_list() {
    std::vector<map_info> places;
    for (int id = 0; id < count_of(table()); ++id) places.push_back(get(id));
    return places;
}

}  // namespace qingya
