/*
 * Checks the map screen and the descriptions of places. The map tests pick a destination by
 * province, area and place, and compare the card with what the journey does. The last test calls
 * `travel::describe` directly, without opening the map.
 */
#include "activities/travel.hpp"
#include "core/ids/beast.hpp"
#include "core/ids/place.hpp"
#include "screens/map/map_plane.hpp"
#include "screens/screen_test.hpp"
#include "world/map_area_info.hpp"
#include "world/map_info.hpp"
#include "world/map_tool.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

using map_screen = game_screen_test;

TEST_F(map_screen, a_journey_costs_what_the_card_says) {
    game().now_ac_point = 400;
    play("press 地图\npress 九罗城\nexpect 山海司");
    EXPECT_FALSE(user.can_press("城区")) << "the present place is no destination";
    // The card names 209 points and the journey must charge just that, leaving 400 - 209 = 191.
    // Arrival closes the map.
    play("press 返回\npress 宁州\npress 墨陵城\nexpect 移动到此处大约消耗209行动力\npress 前往");
    EXPECT_EQ(game().now_place, place_id::ningzhou_city);
    EXPECT_EQ(game().now_ac_point, 400 - 209);
    EXPECT_FALSE(shown_screen<map_plane>());
}

TEST_F(map_screen, every_open_place_can_be_picked_wherever_the_island_drifts) {
    user.paints = false;
    game().sanxiandao_position = {1200, 1714};
    play("press 地图");
    // Places without an area are passed over here and in the loop below. The map is open already,
    // so it has to settle after the unlocking.
    for (const map_info& place : map_info::get_list())
        if (place.area != area_id::none) map_tool::unlock_map(place.id);
    user.settle();
    for (const map_info& place : map_info::get_list()) {
        if (place.area == area_id::none || place.id == game().now_place) continue;
        user.press(map_tool::get_zhou_name(place.zhou));
        user.press(map_area_info::get(place.area).name);
        // If 收起 can be pressed, a card is open already after the area was chosen, and the place
        // needs no press of its own.
        if (!user.can_press("收起")) user.press(place.name);
        EXPECT_TRUE(user.shows(place.info)) << place._name();
        EXPECT_THAT(user.cut_off_texts(), testing::IsEmpty());
    }
}

TEST_F(map_screen, from_afar_it_offers_provinces_in_place_of_areas) {
    play("press 地图");
    user.wheel({1000, 500}, -20);
    EXPECT_FALSE(user.can_press("九罗城"));
    // Seen from afar, 云州 is on screen more than once; #2 takes the second.
    play("press 云州 #2\npress 云界城\nexpect 移动到此处");
}

TEST_F(map_screen, a_player_who_cannot_move_is_offered_no_journey) {
    game().can_move_map = false;
    play("press 地图\npress 云界城\nexpect 你因为某些原因无法移动\nexpect-not 移动到此处");
}

TEST_F(map_screen, beasts_are_rumoured_only_where_one_can_explore) {
    map_tool::unlock_map(place_id::lost_forest);
    for (const int place : {place_id::lost_forest, place_id::harbour})
        game().place_entitys.at(place)->set_beast(beast_id::giant_tree);
    // Both places hold the same beast, but the harbour's text ends in an empty indented line
    // instead of a rumour.
    EXPECT_THAT(travel::describe(place_id::harbour), testing::EndsWith("\n　　\n"));
    EXPECT_THAT(travel::describe(place_id::lost_forest), testing::HasSubstr("传言附近有奇怪的痕迹"));
    const ref<hugebeast> beast = game().place_entitys.at(place_id::lost_forest)->beast;
    // A dead beast turns the rumour into an offer to gather from it, now under its name.
    beast->state = hunt_state::dead;
    EXPECT_THAT(travel::describe(place_id::lost_forest), testing::HasSubstr("此处有待采集的" + beast->name));
}

}  // namespace
}  // namespace qingya
