/*
 * Tests the player's estate: its possible shapes, price, growth, buildings, work orders, residents
 * and raids. The fixture lays out a row of plots and makes the estate the game's home; tests then
 * hire residents, add orders or storage, and run a month or a raid. A month's run spends the
 * residents' work points on the orders, creates new automatic ones and sends away people without a
 * roof, so the tests set up houses, points and stock together.
 */
#include "combat/fight_data.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/build.hpp"
#include "core/ids/items.hpp"
#include "core/ids/place.hpp"
#include "core/power_rank.hpp"
#include "platform/text.hpp"
#include "support/game_test.hpp"
#include "world/area_scan_map.hpp"
#include "world/data_manager.hpp"
#include "world/home.hpp"
#include "world/home_tool.hpp"
#include "world/map_tool.hpp"

namespace qingya {
namespace {

using namespace build_id;

struct estate_test : game_test {
    // Becomes the game's home in settle(); a test that skips settle() works on the bare object.
    ref<home> estate = make_ref<home>();

    // One row of plots with these buildings becomes the player's estate.
    void settle(const std::vector<int>& buildings, block_type land = block_type::ordinary) {
        for (const int building : buildings) {
            // The number of plots so far serves as the x coordinate, so the row runs from (0, 0)
            // to the right and plot(x) finds the building at x.
            estate->blocks.push_back(make_ref<home_block>(land, doubles(count_of(estate->blocks), 0)));
            estate->blocks.back()->build = home_build::get_home_build_by_id(building);
        }
        // Leaves no room to grow. Tests that need free ground or a larger price widen the extent
        // afterwards.
        estate->home_limit = {count_of(buildings), 1};
        estate->area_id = 0;
        game().set_home(estate);
    }

    // Adds a resident without asking for housing. The next month's run sorts out who has a roof,
    // so a worker meant to stay needs a villa on the estate.
    ref<character> hire(int work_points) {
        const auto resident = character::creat_character();
        resident->id = game().get_a_npc_index();
        resident->name = text::format("伙计{0}", count_of(estate->home_npc));
        resident->job_point = work_points;
        estate->home_npc.push_back(resident);
        return resident;
    }

    home_block& plot(int x) { return *estate->blocks.at(x); }
    int stored(int goods) { return estate->this_bag->get_item_num(item_type::wupin, goods); }

    void raid() {
        game().set_temp_value("home_base_place", place_id::lost_forest);
        estate->have_monster_attack = true;
        // The flag and a timer of 1 are set again before each call, so that every call to this
        // helper brings an attack at once.
        estate->timer = 1;
        estate->monster_attack_process();
    }
};

TEST(estate_shapes, stay_near_the_wanted_area) {
    using shapes = std::vector<doubles>;
    EXPECT_EQ(home_tool::home_base_shape_pool(3), shapes{});
    // The sides need not multiply to the area exactly: 2 * 4 and 4 * 2 give 8, while 3 * 3 gives 9
    // and is accepted too.
    EXPECT_EQ(home_tool::home_base_shape_pool(8), (shapes{{2, 4}, {3, 3}, {4, 2}}));
    EXPECT_EQ(count_of(home_tool::home_base_shape_pool(16)), 11);
    // The base of 5 by 5 bounds both sides; the areas offered run from 2 * 5 = 10 to 3 * 5 = 15.
    EXPECT_EQ(home_tool::home_start_area_creat({5, 5}), (shapes{{2, 5}, {3, 4}, {3, 5}, {4, 3}, {5, 2}, {5, 3}}));
}

TEST_F(estate_test, a_free_neighbour_is_sought_left_down_up_right_and_within_the_extent) {
    estate->home_limit = {3, 2};
    std::vector<doubles> taken = {{1, 0}};
    // Around (1, 0) the left neighbour is free, the one below at (1, -1) lies outside the extent,
    // and then come the ones above and to the right. The loop never extends the list itself: the
    // call records each plot it finds, which is why the answers differ. (-1, -1) means that none
    // is left and is not recorded.
    for (const doubles expected : {doubles(0, 0), doubles(1, 1), doubles(2, 0), doubles(-1, -1)})
        EXPECT_EQ(estate->find_null_blocks(taken, {1, 0}), expected);
    EXPECT_EQ(taken, (std::vector<doubles>{{1, 0}, {0, 0}, {1, 1}, {2, 0}}));
}

TEST_F(estate_test, a_capital_plot_costs_five_silver) {
    settle({empty_ground, empty_ground});
    estate->home_limit = {2, 4};
    // The price follows the extent of 2 * 4 = 8 plots, not the two that are laid out.
    EXPECT_EQ(estate->get_fangyuan_price().get_all_copper(), 8 * 5000);
}

TEST_F(estate_test, is_described_and_priced_by_its_extent) {
    settle({garden, villa, villa, empty_ground}, block_type::water);
    // Takes one plot out of the watery land, so three of the four count for the surcharge.
    plot(0).type = block_type::ordinary;
    estate->home_limit = {4, 3};
    game().set_place(place_id::hongzhou_city, false);
    EXPECT_EQ(estate->get_fangyuan_info(), "有12块地(4*3),1处园林,2间别院,3块富水之地");
    // Twelve plots at 3000, a garden at 3000, two villas at 250 and three water plots at 2000 add
    // up to 45,500 copper. The empty ground adds nothing beyond its plot.
    EXPECT_EQ(estate->get_fangyuan_price().get_all_copper(), 12 * 3000 + 3000 + 2 * 250 + 3 * 2000);
}

TEST_F(estate_test, grows_until_its_extent_is_full) {
    settle({villa}, block_type::fire);
    estate->home_limit = {2, 2};
    // The extent holds four plots and one is there, so three calls add land and the last two must
    // change nothing.
    for (int i = 0; i < 5; ++i) estate->add_new_block();
    ASSERT_EQ(count_of(estate->blocks), 4);
    EXPECT_EQ(plot(1).position, doubles(0, 1));
    EXPECT_EQ(plot(3).position, doubles(1, 1));
    EXPECT_EQ(plot(3).type, block_type::fire);
}

TEST_F(estate_test, offers_buildings_by_sect_and_by_what_stands_on_the_plot) {
    settle({empty_ground, woods, storehouse});
    const auto offers = [&](int x, int id) {
        return any_of(plot(x).get_can_build_list(), [id](const home_build& plan) { return plan.id == id; });
    };
    EXPECT_FALSE(offers(0, sword_pavilion));
    // The pavilion is offered to members of this sect; the plot itself has not changed since the
    // check above.
    game().player->team = team_type::jianyi;
    EXPECT_TRUE(offers(0, sword_pavilion));
    EXPECT_TRUE(offers(1, lumber_camp));
    EXPECT_FALSE(offers(1, quarry));
    EXPECT_TRUE(plot(2).get_can_build_list().empty());
}

TEST_F(estate_test, a_worker_takes_his_own_trade_first_and_carries_the_rest_over) {
    settle({woods, storehouse, villa});
    estate->this_bag->space = 120;
    hire(100)->job_types = {job_type::build};
    estate->add_job(job::remove_job({1, 0}));
    // Queued second, yet done first, because building is the worker's own trade.
    estate->add_job(job::build_job(lumber_camp, {0, 0}, 60));
    estate->home_month_run();
    EXPECT_EQ(plot(0).build.id, lumber_camp);
    EXPECT_EQ(plot(0).stock(), 2000);
    ASSERT_EQ(count_of(estate->jobs), 1);
    // In his trade 100 points are worth 110. The lumber camp takes 60, the other 50 convert back
    // to 50 / 1.1 = 45 ordinary points, and these go into the demolition, which needs 80 in all.
    EXPECT_EQ(estate->jobs.at(0)->job_points, 80 - 45);  // (110 - 60) / 1.1 points were left

    // Exactly what the demolition still needs, so nothing remains for the order the new lumber
    // camp puts up.
    estate->home_npc.at(0)->job_point = 35;
    estate->home_month_run();
    EXPECT_EQ(plot(1).build.id, empty_ground);
    // Pulling the storehouse down takes its 100 units of space away again.
    EXPECT_EQ(estate->this_bag->space, 20);
    EXPECT_TRUE(estate->jobs.empty()) << "nobody had points left for the lumber camp's order";
    EXPECT_EQ(plot(0).stock(), 2000);
}

TEST_F(estate_test, automatic_orders_repeat_and_the_untouched_ones_give_their_input_back) {
    settle({lumber_camp, smelter, villa}, block_type::wood);
    plot(0).set_stock(100);
    estate->this_bag->add_item(item_type::wupin, wupin_id::iron_ore, 250);
    hire(230);
    estate->home_month_run();
    EXPECT_EQ(stored(wupin_id::wood), 50);
    EXPECT_EQ(stored(wupin_id::metal), 100);
    // Out of 250 ore 100 became metal. The other 150 must be in storage when the month ends and
    // not tied up in orders nobody started.
    EXPECT_EQ(stored(wupin_id::iron_ore), 150);
    EXPECT_EQ(plot(0).stock(), 100);
    ASSERT_EQ(count_of(estate->jobs), 1);
    EXPECT_EQ(estate->jobs.at(0)->job_points, 70);
}

TEST_F(estate_test, smelting_takes_dark_iron_from_an_entry_that_holds_some) {
    settle({smelter}, block_type::fire);
    bag& storage = *estate->this_bag;
    storage.add_item(item_type::lingbao, lingbao_id::dark_iron, 1, item_rank::green);
    storage.add_item(item_type::lingbao, lingbao_id::dark_iron, 1, item_rank::blue);
    // The first order uses up the green iron, so the second has to find the blue one under a
    // different rank. The blue iron yields 15 instead of 10, and a third request finds nothing and
    // returns null.
    EXPECT_EQ(estate->next_smelting_job({0, 0})->get_data("add_num"), 10);
    const auto order = estate->next_smelting_job({0, 0});
    EXPECT_EQ(order->get_data("add_num"), 15);
    EXPECT_EQ(order->job_points, 22);
    EXPECT_FALSE(estate->next_smelting_job({0, 0}));
    // An order takes its input when it is created, so giving it up has to put the blue iron back.
    order->return_job();
    EXPECT_EQ(storage.get_item_num(item_type::lingbao, lingbao_id::dark_iron, item_rank::blue), 1);
}

TEST_F(estate_test, residents_enjoy_the_buildings_and_the_homeless_leave_for_a_place_that_exists) {
    settle({villa, garden, garden, sword_pavilion});
    // Removed beforehand, so that sending someone there would show up in the check of the leavers'
    // places.
    map_tool::remove_place(place_id::sword_villa);
    for (int i = 0; i < 34; ++i) hire(0);
    // A copy, because the month's run shortens the estate's own list and the leavers are examined
    // afterwards.
    const auto residents = estate->home_npc;
    residents.front()->change_power_rank(pr_type::jianyi, 1);
    estate->home_month_run();
    EXPECT_EQ(residents.front()->heart_value.at(character::player_id), 6);
    EXPECT_EQ(residents.front()->get_power_rank(pr_type::jianyi)->value, 5);
    // The single villa houses the first four; the other thirty leave in the order of hiring and
    // must turn up among the game's people.
    EXPECT_EQ(estate->home_npc, std::vector(residents.begin(), residents.begin() + 4));
    for (const auto& gone : std::vector(residents.begin() + 4, residents.end())) {
        EXPECT_TRUE(contains(game().npcs, gone));
        EXPECT_TRUE(contains(game().place_entitys, gone->place));
    }
    EXPECT_EQ(count_of(estate->home_near), 40);
}

TEST_F(estate_test, a_lost_raid_wrecks_only_what_was_built_and_leaves_the_players_business_alone) {
    settle({villa, storehouse, woods});
    const auto resident = hire(0);
    estate->this_bag->add_item(item_type::wupin, wupin_id::wood, 1000);
    // A battle and an exploration already under way. The raid must leave both in place, which the
    // comparisons at the end check.
    const auto battle = game().f_data = make_ref<fight_data>();
    const auto run = game().now_area_scan_map = area_scan_map::get_list_by_id(place_id::wasteland);
    raid();
    EXPECT_TRUE(resident->contains_buff(buff_id::light_wound));
    for (int i = 0; i < 20; ++i) raid();
    EXPECT_EQ(plot(0).build.id, wreck);
    EXPECT_EQ(plot(1).build.id, storehouse);
    EXPECT_EQ(plot(2).build.id, woods);
    EXPECT_LT(stored(wupin_id::wood), 1000);
    EXPECT_EQ(game().f_data, battle);
    EXPECT_EQ(game().now_area_scan_map, run);
    // The helper set the timer to 1 before the raid, so a value of 5 or more was put there by the
    // raid itself and delays the next one.
    EXPECT_GE(estate->timer, 5);
}

TEST_F(estate_test, strong_residents_beat_a_raid_off) {
    settle({villa});
    hire(0)->strength = 200;
    for (int i = 0; i < 20; ++i) raid();
    EXPECT_EQ(plot(0).build.id, villa);
}

}  // namespace
}  // namespace qingya
