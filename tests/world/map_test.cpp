/*
 * Covers the world map: unlocking and removing places, the cost and effects of travel, actions
 * offered at a place, and the huge beasts that roam there. A place lives in two structures, the
 * entities by id and the id lists by region, and the tests check that both stay in step. A beast
 * belongs to its place, whose run_beast moves it on by a month, from its appearance through
 * healing to the decay of the carcass.
 */
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/beast.hpp"
#include "core/ids/event.hpp"
#include "core/ids/method.hpp"
#include "core/ids/place.hpp"
#include "core/ids/talent.hpp"
#include "support/game_test.hpp"
#include "world/data_manager.hpp"
#include "world/map_area_info.hpp"
#include "world/map_info.hpp"
#include "world/map_tool.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

struct map_test : game_test {
    static ref<place_entity> place(int id) { return game().place_entitys.at(id); }

    static ref<place_entity> forest_with(int beast) {
        // Comes before place(), which looks the entity up with at() and needs it to exist.
        map_tool::unlock_map(place_id::lost_forest);
        place(place_id::lost_forest)->set_beast(beast);
        return place(place_id::lost_forest);
    }
};

TEST_F(map_test, every_place_can_be_unlocked_once_and_lies_in_its_own_region) {
    for (const map_info& info : map_info::get_list()) {
        if (info.area == area_id::none) continue;
        map_tool::unlock_map(info.id);
        // The repetition is deliberate: the id must still be listed once in its region, and events
        // that unlocking adds elsewhere, such as the winery rumour in the city, must not double.
        map_tool::unlock_map(info.id);
        EXPECT_EQ(std::ranges::count(game().big_map_data.at(static_cast<int>(info.zhou)), info.id), 1) << info.name;
        EXPECT_EQ(map_tool::get_place_zhou(info.id), info.zhou) << info.name;
    }
    EXPECT_EQ(place(place_id::lost_forest)->get_data("now_depth"), 1);
    EXPECT_FALSE(place(place_id::winery)->contains_data("now_depth"));
    EXPECT_EQ(std::ranges::count(place(place_id::hongzhou_city)->enter_triger, event_id::winery_rumour), 1);
}

TEST_F(map_test, a_place_takes_up_the_story_that_waited_for_it) {
    // The story is noted before the forest is on the map and has to wait for it.
    game().set_temp_value("mishisenlin_shenjiang", 1);
    map_tool::unlock_map(place_id::lost_forest);
    const auto forest = place(place_id::lost_forest);
    for (int month = 0; month < 100; ++month) forest->run_beast();
    ASSERT_TRUE(forest->beast);
    EXPECT_EQ(forest->beast->id, beast_id::giant_tree);
    // The note is used up when the beast appears, so the same story cannot bring a second one.
    EXPECT_FALSE(contains(game().temp_value, "mishisenlin_shenjiang"));
}

TEST_F(map_test, a_journey_costs_a_quarter_of_the_distance_and_less_on_a_flying_sword) {
    const doubles capital = map_area_info::get(area_id::capital).position;
    // The talisman sect has no fixed distance; this puts it 39.9 away from the capital. A quarter
    // of that is 9.975, which is cut to 9 and not rounded to 10.
    game().sanxiandao_position = {capital.x + 39.9f, capital.y};
    const auto cost_to = [](int end) { return map_tool::get_move_cost(place_id::capital, end, false); };
    EXPECT_EQ(cost_to(place_id::talisman_sect), 9);
    EXPECT_EQ(cost_to(place_id::shanhai_office), 0);
    EXPECT_EQ(cost_to(place_id::cliff_bottom), 0);

    game().player->now_skill_system = method_id::flying_sword;
    EXPECT_EQ(cost_to(place_id::talisman_sect), 7);
    // Having a mount cancels the saving of the flying sword, and the full price of 9 is back.
    game().player->mounts = make_ref<item>();
    EXPECT_EQ(cost_to(place_id::talisman_sect), 9);
}

TEST_F(map_test, travel_is_paid_for_and_fires_entry_events_once) {
    game().set_place(place_id::capital, false);
    game().now_ac_point = 1000;
    // Worked out before the move, while the player is still in the capital. The 1000 points are
    // ample, so the journey causes no overdraft that would pass a month.
    const int cost = map_tool::get_move_cost(place_id::capital, place_id::sword_villa, false);
    map_tool::move_to_place(place_id::sword_villa, true, false);
    EXPECT_EQ(game().now_ac_point, 1000 - cost);
    EXPECT_EQ(game().player->place, place_id::sword_villa);
    EXPECT_EQ(game().now_zhou, map_type::lanzhou);
    EXPECT_TRUE(place(place_id::sword_villa)->enter_triger.empty());
}

TEST_F(map_test, a_removed_place_leaves_its_region) {
    map_tool::remove_place(place_id::sword_villa);
    EXPECT_FALSE(contains(game().place_entitys, place_id::sword_villa));
    // The region list is separate from the entities, so an id left in it would point to a place
    // that no longer exists.
    EXPECT_FALSE(contains(game().big_map_data.at(1), place_id::sword_villa));
}

TEST_F(map_test, only_a_one_shot_action_is_used_up) {
    const auto capital = place(place_id::capital);
    capital->run_remove(event_id::capital_stroll);
    // Gets the same call as the stroll but is a lasting action, so it must still be offered
    // afterwards.
    capital->run_remove(event_id::smith_visit);
    EXPECT_FALSE(ac_event::contains(capital->ac_list, event_id::capital_stroll));
    EXPECT_TRUE(ac_event::contains(capital->ac_list, event_id::smith_visit));
}

TEST_F(map_test, a_beast_is_tracked_down_killed_and_rots) {
    game().player->talents = {talent_id::hunter};
    const auto forest = forest_with(beast_id::giant_tree);
    const auto beast = forest->beast;
    beast->change_process(-5);
    beast->change_process(3);
    // The loss of 5 stops at zero, and the hunter talent turns the gain of 3 into 4. Without the
    // floor the result would be negative.
    EXPECT_EQ(beast->process, 4);
    beast->change_process(25);
    // Progress is already past the mark for the trail event, and a further step must not add it to
    // the pool again.
    beast->change_process(1);
    EXPECT_EQ(std::ranges::count(beast->event_pool, event_id::forest_trail_heart), 1);
    beast->change_process(1000);
    EXPECT_EQ(beast->state, hunt_state::hunt);

    beast->now_hp = 1;
    forest->run_beast();
    // A living beast recovers a twentieth of its full health in a month.
    EXPECT_FLOAT_EQ(beast->now_hp, 1 + 0.05f * beast->max_hp);

    beast->now_hp = 0;
    // Registers the death. After that run_beast no longer heals the beast: the carcass lasts
    // through the first month and is gone after the second.
    beast->check_hp();
    forest->run_beast();
    EXPECT_EQ(beast->now_hp, 0);
    EXPECT_TRUE(forest->beast);
    forest->run_beast();
    EXPECT_FALSE(forest->beast);
}

TEST_F(map_test, the_scaled_beast_roams_only_after_its_news) {
    map_tool::unlock_map(place_id::wasteland);
    const auto wasteland = place(place_id::wasteland);
    for (int month = 0; month < 50; ++month) wasteland->run_beast();
    EXPECT_FALSE(wasteland->beast);
    // The history entry is the sole change between the two loops. Fifty months without it bring
    // nothing, so the beast's arrival in the second loop depends on the news.
    game().event_history.push_back(event_id::scaled_beast_news);
    for (int month = 0; month < 100 && !wasteland->beast; ++month) wasteland->run_beast();
    EXPECT_EQ(wasteland->beast->id, beast_id::scaled_beast);
}

TEST_F(map_test, every_beast_has_enough_on_it_for_all_its_gatherings) {
    for (const int id : {beast_id::giant_tree, beast_id::scaled_beast, beast_id::boar_king}) {
        const auto beast = hugebeast::get_list_by_id(id);
        int stock = 0;
        for (const material& part : beast->pool) {
            // Counted ahead of the type check, so materials of other types add to the stock even
            // though their rank is not examined.
            stock += part.num;
            const auto record = item::get_item_by_id(part.type, part.id);
            if (part.type != item_type::lingbao) continue;
            EXPECT_GE(static_cast<int>(part.rank), record->rank_range.x) << record->name;
            EXPECT_LE(static_cast<int>(part.rank), record->rank_range.y) << record->name;
        }
        // One gathering beyond gather_time is allowed for, each at the largest yield. With a
        // gather_time of 3 and at most 4 pieces a time, the beast would need 16 pieces on it.
        EXPECT_GE(stock, (beast->gather_time + 1) * beast->gather_num_range.y) << beast->name;
    }
}

}  // namespace
}  // namespace qingya
