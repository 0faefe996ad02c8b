/*
 * Examines how an exploration is put together and what it yields. creat_round lays out one depth
 * as a list of events, start_area_scan turns such a round into queue entries, and the area object
 * keeps the herbs and points of the run. As the layouts are random, the tests repeat them hundreds
 * of times or draw far more than needed, so that limits are reached as well as respected. The last
 * test checks the data of the adventure areas against these rules.
 */
#include <array>
#include <set>

#include "core/character.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/event.hpp"
#include "core/ids/place.hpp"
#include "core/item.hpp"
#include "platform/text.hpp"
#include "support/game_test.hpp"
#include "world/area_scan_map.hpp"
#include "world/area_scan_map_tool.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

using namespace event_id;

struct exploration_test : game_test {
    // Empties the queue and makes the area the current one. The returned reference is the same
    // object the game holds, so limits changed by a test take effect in the tool functions.
    static ref<area_scan_map> enter(int place) {
        game().em->clear_all_event();
        return game().now_area_scan_map = area_scan_map::get_list_by_id(place);
    }
};

TEST_F(exploration_test, a_round_keeps_its_fights_and_its_elite_budget) {
    for (int depth = 1; depth <= 5; ++depth) {
        int most_elites = 0;
        for (int run = 0; run < 300; ++run) {
            const auto round = area_scan_map_tool::creat_round(depth, 9, 6);
            // Nine nodes plus the closing rest and the boss make eleven.
            ASSERT_EQ(count_of(round), 11);
            EXPECT_EQ(round.at(9), exploration_rest);
            EXPECT_EQ(round.at(10), exploration_boss);
            EXPECT_NE(round.at(0), exploration_rest);
            // A rest on the ninth node would stand directly before the fixed one.
            EXPECT_NE(round.at(8), exploration_rest);
            const auto fights =
                filter(round, [](int e) { return e == exploration_fight || e == exploration_elite_fight; });
            ASSERT_EQ(count_of(fights), 6);
            // The opening fight is an ordinary one at any depth, which leaves five that could be
            // elite.
            EXPECT_EQ(fights.front(), exploration_fight);
            most_elites = std::max<int>(most_elites, std::ranges::count(fights, exploration_elite_fight));
        }
        // The highest count over 300 rounds has to equal the limit, not just stay below it: none
        // at depth 1, four at depth 5.
        EXPECT_EQ(most_elites, depth - 1);
    }
    EXPECT_EQ(count_of(area_scan_map_tool::creat_round(3, 4, 4)), 6) << "no free node at all";
}

TEST_F(exploration_test, a_single_free_node_is_the_special_one_and_never_a_rest) {
    const int encounter = static_cast<int>(area_scan_map_tool::area_node_type::random);
    std::set<int> seen;
    for (int run = 0; run < 300; ++run) {
        const auto round = area_scan_map_tool::creat_round(3, 4, 3);
        ASSERT_EQ(count_of(round), 6);
        // Only the first four nodes are looked at; the closing rest and the boss are not fights
        // either and would be counted as free.
        const auto free = filter(std::vector(round.begin(), round.begin() + 4),
                                 [](int e) { return e != exploration_fight && e != exploration_elite_fight; });
        ASSERT_EQ(count_of(free), 1);
        seen.insert(free.front());
    }
    // Equality works both ways: each of the three kinds has turned up in 300 rounds, and no other
    // kind has.
    EXPECT_EQ(seen, (std::set{encounter, exploration_temple, exploration_trader}));
}

TEST_F(exploration_test, encounters_are_drawn_even_when_the_pool_runs_out) {
    const auto area = enter(place_id::lost_forest);
    // One fight among thirty nodes leaves 29 free ones, enough to use up the pool of encounters.
    area->all_nodes = 30;
    area->fight_nodes = 1;
    area_scan_map_tool::start_area_scan(1);
    const auto& queue = game().em->event_list;
    EXPECT_GE(count_of(queue), 31);
    // The random kind is a placeholder in the round and has to be replaced by a real event before
    // it reaches the queue.
    EXPECT_FALSE(contains(queue, static_cast<int>(area_scan_map_tool::area_node_type::random)));
    for (const int encounter : area_scan_map_tool::get_random_area_scan_event_pool())
        EXPECT_TRUE(contains(queue, encounter));
}

TEST_F(exploration_test, depth_limits_the_better_herbs) {
    // A depth is paired with the most herbs of rank 3 and rank 4 it allows. At depth 5 that is
    // three and one, so 496 of the 500 herbs drawn below must be of rank 2.
    const std::pair<int, std::array<int, 2>> limits_by_depth[] = {{2, {0, 0}}, {3, {1, 0}}, {5, {3, 1}}, {6, {4, 2}}};
    for (const auto& [depth, limits] : limits_by_depth) {
        const auto area = enter(place_id::lost_forest);
        area->lingbao_range = {2, 4};
        area_scan_map_tool::start_area_scan(depth);
        area->get_lingbao(500);
        EXPECT_EQ(value_or(area->lingbao_list, 2), 500 - limits[0] - limits[1]);
        EXPECT_EQ(value_or(area->lingbao_list, 3), limits[0]);
        EXPECT_EQ(value_or(area->lingbao_list, 4), limits[1]);
    }
}

TEST_F(exploration_test, a_lost_fight_drops_the_round_and_charges_the_run) {
    const auto area = enter(place_id::lost_forest);
    area_scan_map_tool::start_area_scan(1);
    area->get_lingbao(1);
    area->ac_point = 30;
    game().now_ac_point = 100;
    game().player->add_buff(buff_id::temple_blessing);
    event_batch results;
    // The outcome goes into the batch passed in, while the queue loses what was left of the round.
    area->fight_fail_run(results);
    EXPECT_TRUE(text::contains(std::get<1>(results.at(0)), "灵宝也丢失了......(本次探索消耗30行动力)"));
    EXPECT_TRUE(game().em->event_list.empty());
    EXPECT_FALSE(game().player->contains_buff(buff_id::temple_blessing));
    // The 30 points run up by the exploration are charged now: 100 - 30 = 70.
    EXPECT_EQ(game().now_ac_point, 70);
}

TEST_F(exploration_test, every_area_can_be_explored_to_its_bottom) {
    for (const int place : area_scan_map::get_maoxian_list()) {
        const auto area = enter(place);
        SCOPED_TRACE(area->name);
        EXPECT_EQ(count_of(area->base_enemy_power), area->max_depth);
        EXPECT_FALSE(area->food_mate_pool.empty());
        // The pool must cover the free nodes of a round, so that a normal run need not repeat an
        // encounter.
        EXPECT_GE(count_of(area_scan_map_tool::get_random_area_scan_event_pool()), area->all_nodes - area->fight_nodes);
        const auto herbs = value_or(item::get_lingbao_place(), place);
        for (float rank = area->lingbao_range.x; rank <= area->lingbao_range.y; ++rank) {
            const auto grows_at_rank = [rank](int herb) {
                const doubles ranks = item::get_item_by_id(item_type::lingbao, herb)->rank_range;
                return ranks.x <= rank && rank <= ranks.y;
            };
            // Each rank the area promises needs at least one local herb whose own range includes
            // it; a gap between the herbs' ranges fails here.
            EXPECT_TRUE(any_of(herbs, grows_at_rank)) << "no herb of rank " << rank;
        }
    }
}

}  // namespace
}  // namespace qingya
