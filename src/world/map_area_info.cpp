/*
 * Reads the map areas from their table and hands out copies, so the island's moving position never
 * alters the table itself.
 */
#include "world/map_area_info.hpp"

#include "core/ids/area.hpp"
#include "core/textasset_datas.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

const std::vector<map_area_info>& table() { return textasset_datas::records<map_area_info>("map_area_info"); }

}  // namespace

map_area_info map_area_info::get(int id) {
    map_area_info area = table().at(id);
    // Without a running game there is no current position, and the table's own one stands.
    if (id == area_id::drifting_island && data_manager::data) area.position = game().sanxiandao_position;
    return area;
}

std::vector<map_area_info> map_area_info::get_list() {
    std::vector<map_area_info> areas;
    for (int id = 0; id < count_of(table()); ++id) areas.push_back(get(id));
    return areas;
}

}  // namespace qingya
