/*
 * Covers the wilds: exploring a place depth by depth, its traders, weather and wayside finds, and
 * two longer hunts. The fixture either plays an event chain to its end by first choices and forced
 * victories, or arrives at a place so that its waiting events open. Progress is read from data
 * stored on the place, from the scan map of the current exploration and from the bag.
 */
#include <tuple>

#include "activities/action_menu.hpp"
#include "combat/fight_plane.hpp"
#include "events/scripts/script_tools.hpp"
#include "events/wanderer_scenes.hpp"
#include "support/story_test.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

using namespace wanderer_scenes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class wilderness : public story_test {
protected:
    // Takes every first choice and wins every battle.
    void play_through() {
        // Queued events open only as frames pass, so settling comes before the first look at the
        // window and again after each press. The loop ends once no event opens another window.
        frames().settle();
        while (window()) {
            // Restored before each press, so that damage from earlier pages cannot end the life
            // halfway through the chain.
            player->recovery_all_hp_mp();
            press_first();
            if (battle().is_open()) battle().end_battle(battle_result::won);
            frames().settle();
        }
    }

    void arrive_at(int place) {
        // Passes true where travel_to passes false, then settles: the tests that follow expect the
        // events of the place to be open on return.
        map_tool::move_to_place(place, true, false);
        frames().settle();
    }
};

TEST_F(wilderness, each_run_opens_the_next_depth_and_the_last_finishes_the_place) {
    travel_to(place_id::lost_forest);
    // Room enough for the finds of four runs, so that a full bag does not interfere.
    player->this_bag->space = 100;
    const auto forest = game().now_stay_place();
    for (int depth = 1; depth <= 4; ++depth) {
        EXPECT_FALSE(forest->contains_data("area_complate"));
        show(event_id::exploration_entry);
        // One caption for each depth open so far and one more besides: two at depth 1, five at
        // depth 4. A run must therefore open exactly one new depth.
        ASSERT_EQ(count_of(captions()), depth + 1);
        press(text::format("深度{0}", depth));
        play_through();
        EXPECT_EQ(game().now_area_scan_map->now_depth, depth);
    }
    EXPECT_EQ(forest->get_data("now_depth"), 4);
    EXPECT_TRUE(forest->contains_data("area_complate"));
    EXPECT_FALSE(player->this_bag->get_range_by_type(item_type::lingbao).empty());
}

TEST_F(wilderness, a_depth_is_judged_against_the_players_power) {
    travel_to(place_id::lanzhou_wilds);
    // 11 is just under the 12 this place asks for, 12 meets it exactly and is called barely
    // enough, and 18 is called easy.
    for (const auto& [power, verdict] :
         {std::pair(11.f, "起码到了12修为"), {12.f, "勉强可以应付"}, {18.f, "轻松应付"}}) {
        player->set_power(element::fire, power);
        show(event_id::exploration_entry);
        EXPECT_THAT(shown_text(), HasSubstr(verdict));
    }
}

TEST_F(wilderness, the_trader_sells_one_herb_for_shards) {
    explore(place_id::lost_forest);
    show(event_id::exploration_trader);
    press("交换");
    // Without shards the exchange must give nothing, which also ensures that the front entry read
    // later comes from the paid one.
    EXPECT_TRUE(game().now_area_scan_map->lingbao_list.empty());

    give_item(item_type::wupin, wupin_id::stone_peach_shard, 10);
    show(event_id::exploration_trader);
    press("交换");
    const auto [rank, count] = game().now_area_scan_map->lingbao_list.front();
    EXPECT_EQ(count, 1);
    // The price doubles with each rank: rank 0 takes 1 shard and leaves 9, rank 3 takes 8 and
    // leaves 2. Ten shards could not pay the 16 of rank 4.
    EXPECT_EQ(player->this_bag->get_item_num(item_type::wupin, wupin_id::stone_peach_shard), 10 - (1 << rank));
}

TEST_F(wilderness, rain_reaches_the_molten_valley_only_as_steam) {
    // The two rows swap their phrases, so each place is checked for its own weather and against
    // the other's.
    for (const auto& [place, shown, hidden] : {std::tuple(place_id::molten_mountain, "热雾", "雨下了一个时辰"),
                                               {place_id::lost_forest, "雨下了一个时辰", "热雾"}}) {
        explore(place);
        show(event_id::exploration_rain_shelter);
        EXPECT_THAT(shown_text(), HasSubstr(shown));
        EXPECT_THAT(shown_text(), ::testing::Not(HasSubstr(hidden)));
    }
}

TEST_F(wilderness, a_wayside_find_met_again_is_told_as_a_second_meeting) {
    explore(place_id::lost_forest);
    expect_told_again({
        {event_id::exploration_carving, "", "并改了一笔", "又是一块刻着打坐小人的大石"},
        {event_id::exploration_bones, "", "腿骨断了一根", "又是一具靠着石头坐着的白骨"},
        {event_id::exploration_smoke, "", "你替他点上", "像是从没见过你"},
        {event_id::exploration_lost_way, "", "心想有人带路总是好的", "你吃过一回亏"},
        {event_id::exploration_old_camp, "", "是前人扎过营的地方", "都守着这条规矩"},
        {event_id::exploration_temple, "", "这种地方竟有一座庙", "荒野里又见一座小庙"},
    });
}

TEST_F(wilderness, the_end_of_the_haunted_shore_reveals_the_chasm) {
    explore(place_id::haunted_wilds);
    show(event_id::exploration_end);
    EXPECT_FALSE(game().place_entitys.contains(place_id::haunted_depths));
    // The chasm is revealed only by an end reached at the greatest depth. The first end, below it,
    // left the place undiscovered; now the stored depth is raised to max_depth and the same event
    // is shown again.
    game().now_stay_place()->set_data("now_depth", static_cast<float>(game().now_area_scan_map->max_depth));
    show(event_id::exploration_end);
    EXPECT_TRUE(contains(map_tool::get_maoxian_list(true), place_id::haunted_depths));
}

TEST_F(wilderness, the_snake_waits_in_its_valley_until_it_is_slain) {
    // Leaves for the city first, so that coming back is a real arrival and not a move to the place
    // the player already stands in.
    const auto return_to_valley = [this] {
        arrive_at(place_id::xuanzhou_city);
        play_through();
        arrive_at(place_id::windy_valley);
    };
    show(event_id::urgent_notice);
    play_through();
    // Four steps along the trail are taken before the valley is entered.
    for (int step = 0; step < 4; ++step) action_menu::follow_snake_trail();
    play_through();
    arrive_at(place_id::windy_valley);
    // Retreating leaves the snake alive, so it must be waiting at the next arrival.
    press("退出谷去");
    play_through();

    return_to_valley();
    ASSERT_EQ(shown_id(), event_id::giant_snake);
    play_through();

    return_to_valley();
    // With the snake slain, the valley offers nothing but a confirmation.
    EXPECT_THAT(captions(), ElementsAre("确定"));
}

TEST_F(wilderness, the_mechanical_beast_is_followed_from_the_board_to_its_core) {
    player->this_bag->space = 100;
    show(event_id::mechanical_beast_offer);
    play_through();
    // The client is met in another town, so the player is moved there before the second half is
    // shown.
    travel_to(place_id::yunjie_city);
    show(event_id::mechanical_beast_client);
    play_through();
    EXPECT_TRUE(player->this_bag->contains_item(item_type::lingbao, lingbao_id::beast_core));
    EXPECT_TRUE(player->this_bag->contains_item(item_type::lingbao, lingbao_id::wood_marrow));
}

}  // namespace
}  // namespace qingya
