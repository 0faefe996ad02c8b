/*
 * Checks which actions are offered in a given game state and what taking them costs. The fixture
 * joins the menu's columns into one list and finds a row by the start of its caption, so a test
 * can change the game, ask again and take what it finds. The quick buttons come from a separate
 * list, but they hold the same kind of action and draw on the same points.
 */
#include "activities/action_menu.hpp"

#include "activities/quick_places.hpp"
#include "core/data_keys.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "support/game_test.hpp"
#include "world/map_tool.hpp"

namespace qingya {
namespace {

class actions : public game_test {
protected:
    static std::optional<offered_action> find(const action_list& list, const std::string& start) {
        for (const offered_action& each : list) {
            if (each.caption.starts_with(start)) return each;
        }
        return std::nullopt;
    }

    static std::optional<offered_action> offered(const std::string& start) {
        // The columns are fetched anew on each call, so the answer reflects the game as it is at
        // that moment.
        action_list all;
        for (const action_list& column : action_menu::columns()) append(all, column);
        return find(all, start);
    }
};

TEST_F(actions, rows_appear_with_their_conditions) {
    const std::pair<const char*, action> cases[] = {
        {"调养", [&] { player->hp -= 1; }},
        {"斩心魔", [&] { player->set_power(element::gold, 140); }},
        {"自首", [&] { player->reward = 1; }},
        {"铁匠铺", [] { game().can_zhizuo = true; }},
        {"春季拍卖场", [] { game().tm->now_month = 3; }},
        {"返回宗门", [&] { player->change_team(team_type::jianyi); }},
    };
    for (const auto& [caption, bring_about] : cases) {
        // The changes add up over the loop, so no case may fulfil the condition of a later one, or
        // this check fails.
        EXPECT_FALSE(offered(caption)) << caption;
        bring_about();
        EXPECT_TRUE(offered(caption)) << caption;
    }
}

TEST_F(actions, the_snake_trail_takes_four_steps_and_ends_at_the_valley) {
    map_tool::unlock_map(place_id::xuanzhou_city);
    map_tool::move_to_place(place_id::xuanzhou_city, false, false);
    game().set_temp_value(story_key::snake_trail, 1);
    // Each numeral is looked up only after the step before it was taken. value() throws when a
    // step is not offered, which ends the test there.
    for (const std::string numeral : {"一", "二", "三", "四"}) offered("调查巨蛇行踪" + numeral).value().take();
    EXPECT_FALSE(offered("调查巨蛇行踪"));
    EXPECT_EQ(game().now_ac_point, 0);
    EXPECT_TRUE(game().place_entitys.contains(place_id::windy_valley));
}

TEST_F(actions, a_prisoner_pays_nothing_at_the_quick_buttons) {
    game().tm->now_month = 3;
    game().can_ac = game().can_move_map = false;
    for (const offered_action& button : quick_places::buttons()) button.take();
    EXPECT_TRUE(screens.toasted("无法进行行动"));
    EXPECT_EQ(game().now_ac_point, 240);
    EXPECT_EQ(game().now_place, place_id::capital);
}

TEST_F(actions, a_quick_button_shows_what_its_shop_costs) {
    game().tm->now_month = 3;
    const std::optional<offered_action> auction = find(quick_places::buttons(), "拍卖场");
    ASSERT_TRUE(auction);
    EXPECT_EQ(auction->shown_cost(), 30);
    auction->take();
    // The price shown is the price charged: 240 points less 30 leaves 210.
    EXPECT_EQ(game().now_ac_point, 240 - auction->shown_cost());
}

}  // namespace
}  // namespace qingya
