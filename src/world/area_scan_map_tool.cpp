/*
 * Sets up a run: herb limits first, then a random round of nodes, whose open places are filled
 * with encounters before all are queued in order. A round is built in passes over one list: fights
 * and free nodes are laid out, some free nodes become special, the first fight is eased, and the
 * rest and boss are appended. Node values double as event ids, so the finished round can be queued
 * directly.
 */
#include "world/area_scan_map_tool.hpp"

#include <algorithm>

#include "core/ids/event.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "world/area_scan_map.hpp"
#include "world/data_manager.hpp"

namespace qingya::area_scan_map_tool {
namespace {

using enum area_node_type;
using node_list = std::vector<area_node_type>;

// Any positive number would do, because finding a herb of the lowest rank does not lower its
// limit.
constexpr int unlimited = 10000;

void set_herb_limits(area_scan_map& area, int depth) {
    const int lowest = to_int(area.lingbao_range.x);
    area.lingbao_limit[lowest] = unlimited;
    // At depth 5 with ranks 1 to 4, rank 2 gets 3 herbs and rank 3 gets 1; rank 4 would get -1 and
    // is left out.
    for (int step = 1; lowest + step <= to_int(area.lingbao_range.y); ++step)
        if (const int limit = depth - 2 * step; limit > 0) area.lingbao_limit[lowest + step] = limit;
}

node_list lay_out_fights(int depth, int all_nodes, int fights) {
    const int elite_percent = 15 * (depth - 1);
    int elites = depth - 1;
    int free_nodes = all_nodes - fights;
    node_list nodes;
    while (count_of(nodes) < all_nodes) {
        // Once the free nodes are used up, the remaining places must be fights, so all `fights`
        // are placed as long as they fit in `all_nodes`.
        if (fights > 0 && (free_nodes <= 0 || rng::chance(0.5f))) {
            --fights;
            // At depth 3 each fight after the first node has a 30 percent chance to be elite, with
            // at most 2 in all. The count drops only after a successful roll, so the order of
            // these tests matters.
            const bool is_elite = !nodes.empty() && rng::range(0, 100) < elite_percent && elites-- > 0;
            nodes.push_back(is_elite ? elitefight : normalfight);
        } else {
            --free_nodes;
            nodes.push_back(random);
        }
    }
    return nodes;
}

// One free node may become the trader or the temple; another, never the first or the last, may become a rest.
void add_special_nodes(node_list& nodes) {
    std::vector<int> candidates;
    for (int position = 0; position < count_of(nodes); ++position)
        if (nodes.at(position) == random) candidates.push_back(position);
    if (candidates.empty()) return;

    // Taking the position out of `candidates` keeps the rest below from overwriting this node.
    area_node_type& special = nodes.at(rng::take(candidates));
    // One draw decides: 10 percent `solt`, 25 percent `temple`, otherwise the node stays an
    // encounter.
    if (const float draw = rng::value(); draw < 0.35f) special = draw < 0.1f ? solt : temple;

    remove_first(candidates, 0);
    remove_first(candidates, count_of(nodes) - 1);
    if (!candidates.empty() && rng::chance(0.5f)) nodes.at(rng::pick(candidates)) = empty;
}

void soften_first_fight(node_list& nodes) {
    // Still needed although the first node is never elite: after a free first node, the first
    // fight can be.
    const auto first = std::ranges::find_if(nodes, [](auto node) { return node == normalfight || node == elitefight; });
    if (first != nodes.end()) *first = normalfight;
}

// No encounter repeats within a round unless the pool has run out.
void draw_encounters(std::vector<int>& round) {
    std::vector<int> pool;
    for (int& event : round) {
        if (event != static_cast<int>(random)) continue;
        if (pool.empty()) pool = get_random_area_scan_event_pool();
        event = rng::take(pool);
    }
}

}  // namespace

void start_area_scan(int depth) {
    // The game's current area must be set beforehand; it is used without a test.
    const ref<area_scan_map> area = game().now_area_scan_map;
    set_herb_limits(*area, depth);
    area->now_depth = depth;
    std::vector<int> round = creat_round(depth, area->all_nodes, area->fight_nodes);
    draw_encounters(round);
    for (const int event : round) game().em->add_event(event, true);
}

std::vector<int> creat_round(int depth, int all_nodes, int fight_nodes) {
    node_list nodes = lay_out_fights(depth, all_nodes, fight_nodes);
    add_special_nodes(nodes);
    soften_first_fight(nodes);
    // Added after the random passes, so none of them can change these two. With 4 nodes the round
    // has 6 entries.
    nodes.push_back(empty);
    nodes.push_back(boss);

    std::vector<int> round;
    for (const area_node_type node : nodes) round.push_back(static_cast<int>(node));
    return round;
}

std::vector<int> get_random_area_scan_event_pool() {
    std::vector<int> pool = {event_id::exploration_lost_way, event_id::exploration_carving, event_id::exploration_bones,
                             event_id::exploration_rain_shelter};
    append(pool, game().now_area_scan_map->random_event_pool);
    return pool;
}

}  // namespace qingya::area_scan_map_tool
