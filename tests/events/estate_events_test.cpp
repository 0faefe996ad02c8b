/*
 * Follows an estate from finding it to working it: buying or building a house, raising and
 * demolishing buildings, expanding the grounds and earning materials. The tests show the event,
 * press its buttons and read the result from the player's home, which exists before there is an
 * estate and then has the area_id -1. Costs come from two places, and the setup must fill the
 * right one: a homestead is built from the player's bag, while buildings and expansions draw on
 * the estate's own store.
 */
#include "core/ids/build.hpp"
#include "events/scripts/script_tools.hpp"
#include "events/wanderer_scenes.hpp"
#include "support/story_test.hpp"
#include "world/map_info.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

using namespace wanderer_scenes;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class estate_story : public story_test {
protected:
    // Looks the home up on each call, so a test always reads the current game's estate.
    static home& estate() { return *game().player_home; }

    static void store(int goods, int count) { estate().this_bag->add_item(item_type::wupin, goods, count); }
};

TEST_F(estate_story, a_house_is_bought_only_with_the_money_for_it) {
    show(event_id::estate_market);
    EXPECT_THAT(captions(), ElementsAre("房源1", "房源2", "房源3", "房源4", "再看看别处"));
    press("房源2");
    EXPECT_EQ(estate().area_id, -1);

    player->this_money = money(10, 0, 0);
    show(event_id::estate_market);
    press("房源2");
    EXPECT_EQ(estate().name, "中州宅邸");
    // The price is asked of the estate that was bought, so the check holds whatever the house
    // turns out to cost.
    EXPECT_EQ(player->this_money, money(10, 0, 0) - estate().get_fangyuan_price());
    EXPECT_GE(estate().count_buildings(build_id::villa), 3);
    EXPECT_GE(estate().count_buildings(build_id::garden), 3);
    EXPECT_TRUE(game().place_entitys.contains(place_id::estate));
}

TEST_F(estate_story, a_homestead_is_marked_and_then_built_from_what_the_player_carries) {
    travel_to(place_id::lost_forest);
    const int points = game().now_ac_point;
    show(event_id::homestead_search);
    press("四处寻访");
    press("再找一处");
    press("标记此处");
    // The 60 points cover the whole path: the first search, the second and the marking.
    EXPECT_EQ(game().now_ac_point, points - 60);
    EXPECT_THAT(estate().name, HasSubstr(game().now_stay_place()->name));
    EXPECT_GE(estate().count_buildings(build_id::woods), 2);

    const auto needed = estate().get_fangyuan_material();
    // Before each material is handed over, building is tried and must fail. A failed try may not
    // consume anything, or the last one would lack materials. With the list complete the build
    // succeeds and leaves the bag empty.
    for (const material& m : needed) {
        show(event_id::homestead_build);
        press("动工");
        EXPECT_EQ(estate().area_id, -1);
        give_item(m.type, m.id, m.num);
    }
    show(event_id::homestead_build);
    press("动工");
    EXPECT_EQ(estate().area_id, map_info::get(place_id::lost_forest).area);
    EXPECT_TRUE(player->this_bag->get_list().empty());
    EXPECT_FALSE(map_info::get(place_id::estate).info.empty());
}

TEST_F(estate_story, a_lumber_camp_is_built_over_woods) {
    own_plot(build_id::woods);
    show(event_id::estate_plot);
    press("建造");
    press("伐木场");
    EXPECT_TRUE(screens.toasted("材料不足"));
    // The refusal must leave the build list open, because the same button is pressed again without
    // showing the event anew.
    ASSERT_EQ(shown_id(), event_id::estate_build_list);

    // Stores exactly the cost of the camp, so an empty store afterwards proves that the full price
    // was taken.
    for (const material& m : home_build::get_home_build_by_id(build_id::lumber_camp).materials) store(m.id, m.num);
    press("伐木场");
    EXPECT_TRUE(estate().this_bag->get_list().empty());
    show(event_id::estate_plot);
    EXPECT_THAT(shown_text(), HasSubstr("剩余工作量"));
    EXPECT_THAT(captions(), Not(Contains("建造")));
}

TEST_F(estate_story, orders_stop_with_the_stock_and_a_plot_is_demolished_once) {
    const auto plot = own_plot(build_id::quarry);
    // A stock of 50 is enough for one order but not for two, so the second press adds no job.
    plot->set_stock(50);
    show(event_id::estate_plot);
    press("添加一份任务");
    press("添加一份任务");
    EXPECT_EQ(estate().jobs.size(), 1);
    EXPECT_TRUE(screens.toasted("该地块所剩资源不足"));
    press("关闭伙伴");
    EXPECT_FALSE(plot->build.open);

    // Demolition is ordered twice but queued once: with the order from above, that makes 2 jobs.
    for (int twice = 0; twice < 2; ++twice) {
        show(event_id::estate_demolish);
        press("安排拆除");
    }
    EXPECT_EQ(estate().jobs.size(), 2);
}

TEST_F(estate_story, expansion_costs_what_it_says_and_ends_at_the_limit) {
    own_plot(build_id::empty_ground);
    // These three amounts are the exact cost of one area expansion, which also reaches the limit.
    store(wupin_id::wood, 729);
    store(wupin_id::stone, 486);
    store(wupin_id::metal, 243);
    show(event_id::estate_expansion);
    press("区域扩建");
    EXPECT_EQ(estate().home_limit, estate().expansion_limit);
    EXPECT_TRUE(estate().this_bag->get_list().empty());

    for (const int goods : {wupin_id::wood, wupin_id::stone, wupin_id::metal}) store(goods, 5000);
    // Each pass must add one plot, until there are 8. Materials are plentiful, so the limit alone
    // closes the expansion, and with both kinds used up just the way out remains.
    for (int plots = count_of(estate().blocks); plots < 8; ++plots) {
        show(event_id::estate_expansion);
        press("地块扩建");
    }
    show(event_id::estate_expansion);
    EXPECT_THAT(captions(), ElementsAre("再想想"));
}

TEST_F(estate_story, materials_are_bought_or_earned_at_the_iron_works) {
    travel_to(place_id::qingxiang_city);
    show(event_id::workplace);
    press("购买");
    // The figures fit a purse of 100 copper at 6 a piece: 16 is the most it can pay for, and
    // buying 10 leaves 40.
    EXPECT_EQ(screens.number_picker->max, 16);
    screens.pick_number(10);
    EXPECT_EQ(player->this_money, money::from_copper(40));

    player->change_power(10, element::fire);
    // A month of labour takes 192 points, so 200 are enough for one and leave 8.
    game().now_ac_point = 200;
    show(event_id::paid_labour);
    press("一月");
    EXPECT_EQ(player->this_bag->get_item_num(item_type::wupin, wupin_id::metal), 50);
    EXPECT_EQ(game().now_ac_point, 8);
}

}  // namespace
}  // namespace qingya
