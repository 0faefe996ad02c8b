#pragma once

#include "core/pairs.hpp"
#include "platform/containers.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"

#include <string>
#include <tuple>
#include <vector>

namespace qingya {

// An exploration area, with the state of the run under way in it.
struct area_scan_map {
    int id = 0;
    std::string name;
    int target_id = -1;  // its place
    int max_depth = 4;
    int all_nodes = 4;  // nodes before the closing rest and boss
    int fight_nodes = 4;
    std::vector<float> base_enemy_power;  // by depth, from depth 1
    std::vector<int> random_event_pool;
    std::vector<int> food_mate_pool;
    doubles lingbao_range;  // lowest and highest herb rank

    // The run; neither in the table nor saved.
    int now_depth = 0;
    int ac_point = 0;                     // owed when the run ends
    ordered_map<int, int> lingbao_list;   // herbs found, by rank
    ordered_map<int, int> lingbao_limit;  // herbs still to be found, by rank

    QINGYA_FIELDS(area_scan_map, id, name, target_id, max_depth, all_nodes, fight_nodes, base_enemy_power,
                  random_event_pool, food_mate_pool, lingbao_range)

    // A fresh record of the area at place `id`; null when the place has none.
    static ref<area_scan_map> get_list_by_id(int id);
    static std::vector<int> get_maoxian_list();

    // Outside a run this is the strength at depth 1.
    float now_enemy_power() const;

    void get_lingbao(int num);
    // Gives the player a purse whose worth goes by the strength of this depth.
    void give_purse() const;

    // Ends the run after a lost fight and appends its text to the battle's results. May pass months.
    void fight_fail_run(std::vector<std::tuple<bool, std::string, std::string>>& list);
};

}  // namespace qingya
