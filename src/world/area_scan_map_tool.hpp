#pragma once

#include <vector>

namespace qingya::area_scan_map_tool {

// Each value is the event that the node queues; `random` stands for an encounter yet to be drawn.
enum class area_node_type {
    boss = 293,
    empty = 294,
    normalfight = 295,
    elitefight = 296,
    random = 5,
    temple = 297,
    solt = 298,
};

// Starts a run on the game's current exploration area and queues its whole round.
void start_area_scan(int depth);

// The `area_node_type` values of one round, ending with a rest and the boss.
std::vector<int> creat_round(int depth, int all_nodes, int fight_nodes);

std::vector<int> get_random_area_scan_event_pool();

}  // namespace qingya::area_scan_map_tool
