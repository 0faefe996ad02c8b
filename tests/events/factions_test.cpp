/*
 * Follows the player through the escort agency, the alchemy guild, the furnace mender and a spying
 * attempt. Tests set up membership, money, goods or the calendar directly, open an event with
 * show, and then compare what the window says with what the world records. Rank, contribution and
 * merit live in the organization under key 0, the player's, while the current escort job and the
 * list of offers live in game(). Since events act on that shared state, the setup has to be
 * complete before show is called.
 */
#include "core/ids/event.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "support/memberships.hpp"
#include "support/story_test.hpp"
#include "world/task.hpp"
#include "world/task_manager.hpp"
#include "world/time_manager.hpp"
#include "world/yabiao_class.hpp"

namespace qingya {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class factions : public story_test {
protected:
    static ref<organization> agency() { return organization::find(organization_type::weisheng); }

    // Returns the furnace that lies in the bag, so a test can wear it down, hand that same item to
    // the picker and read its condition afterwards.
    ref<item> give_furnace() {
        player->this_bag->add_item(item_type::wupin, wupin_id::basic_furnace);
        return player->this_bag->get_item(item_type::wupin, wupin_id::basic_furnace);
    }
};

TEST_F(factions, the_bell_skips_the_lowest_rank_and_a_job_runs_from_hall_to_pay) {
    // Puts the token in the history as if its event had been seen. With it the player enters at
    // rank 1 instead of 0, and the rank is already set while the welcome is still on screen.
    game().event_history.push_back(event_id::mulian_token);
    go_to(place_id::yunjie_city);
    show(event_id::join_escort_agency);
    EXPECT_EQ(agency()->member_rank.at(0), 1);
    press("确定");
    EXPECT_THAT(shown_text(), HasSubstr("云慕莲好感+30"));

    show(event_id::escort_hall);
    EXPECT_THAT(captions(), ElementsAre("再考虑下", "云界周边"));
    // Index 2 is the offer behind 选择委托三. Keeping the reference lets the test prove that signing
    // takes this very offer and no copy of it.
    const auto third = game().biaoju_task_list.at(2);
    third->type = yabiao_class::yabiao_type::food;  // which no robber wants
    press("云界周边");
    press("选择委托三");
    press("画押");
    EXPECT_EQ(game().now_biaoju_task, third);
    while (shown_id() != event_id::escort_payout) press_first();
    // The job is cleared as soon as the payout is shown, before its button is pressed.
    EXPECT_FALSE(game().now_biaoju_task);
    EXPECT_THAT(shown_text(), HasSubstr("个人声望+1,"));
}

TEST_F(factions, the_farthest_region_shows_the_offers_of_the_highest_rank) {
    join(organization_type::weisheng, 4);
    // Rank and reputation are separate conditions: the reputation opens the farthest route, while
    // rank 4 decides which offers are listed there. The last entry's price must then appear in the
    // text.
    agency()->world_effect = 100'000'000;
    show(event_id::escort_hall);
    press("浅,启两州");
    EXPECT_THAT(shown_text(), HasSubstr(std::to_string(game().biaoju_task_list.back()->price) + "文"));
}

TEST_F(factions, the_pay_out_gives_what_it_says) {
    join(organization_type::weisheng, 2);
    // Job and road data are set by hand, which skips the hall and the journey and makes the sums
    // below the same on each run.
    game().now_biaoju_task = make_ref<yabiao_class>(yabiao_class{3, 5000, yabiao_class::yabiao_type::good});
    game().yabiao_data = doubles(100, 5000);
    // Comes before money and action points are noted, so that whatever the loss itself costs is
    // not counted as part of the payout.
    show(event_id::escort_lost_load);
    const money before = player->this_money;
    const int points = game().now_ac_point;

    show(event_id::escort_payout);
    EXPECT_THAT(shown_text(), HasSubstr("消耗行动力80,"));
    EXPECT_THAT(shown_text(), HasSubstr("势力声望+80,个人声望+100,势力贡献+9,势力功绩+12"));
    EXPECT_EQ(player->this_money - before, money::from_copper(40));
    // A new member starts with no contribution and no merit, so the totals equal the gains just
    // told: 9 and 12.
    EXPECT_EQ(agency()->member_gongxian.at(0), 9);
    EXPECT_EQ(agency()->member_gongji.at(0), 12);
    EXPECT_EQ(game().now_ac_point, points - 80);
}

TEST_F(factions, the_agency_hires_only_in_the_first_year) {
    // Years count from 0, so 1 is already the second year.
    game().tm->now_year = 1;
    show(event_id::join_escort_agency);
    EXPECT_THAT(shown_text(), HasSubstr("招够了人手"));
    EXPECT_EQ(player->organization, organization_type::none);
}

TEST_F(factions, the_guild_trains_whoever_brings_a_furnace_for_a_year) {
    // The first showing must refuse without closing the way in, because the same event is opened
    // again once the furnace is in the bag.
    show(event_id::join_alchemy_guild);
    EXPECT_THAT(shown_text(), HasSubstr("[需要拥有一个炼丹炉]"));
    give_furnace();
    show(event_id::join_alchemy_guild);
    EXPECT_TRUE(player->contains_life_skill(life_skill_id::alchemy));
    EXPECT_EQ(organization::player_organization()->type, organization_type::danchen);
    // Turns the date into months since year 0. At least 12 must have gone by, as the training
    // takes a year.
    EXPECT_GE(12 * game().tm->now_year + game().tm->now_month, 12);
}

TEST_F(factions, joining_the_guild_takes_an_escort_off_the_agencys_roll) {
    join(organization_type::weisheng, 1);
    // Someone who already knows alchemy is let in without a furnace, which is why none is given
    // here. The player enters the guild at rank 1 and leaves the agency's roll in the same step.
    player->add_life_skill(life_skill_id::alchemy, 1);
    show(event_id::join_alchemy_guild);
    EXPECT_FALSE(agency()->has_member(0));
    EXPECT_EQ(organization::player_organization()->member_rank.at(0), 1);
}

TEST_F(factions, the_task_board_holds_one_order_at_a_time_and_takes_it_back_done) {
    // With a single recipe known, the order can only be for this pill, so the test knows what to
    // hand in.
    game().danshu = {danyao_id::qi_gathering_pill};
    join(organization_type::danchen, 1);
    show(event_id::faction_task_board);
    press("接取");
    show(event_id::faction_task_board);
    EXPECT_THAT(captions(), ElementsAre("确定"));

    // The order fixes a rank as well as a pill. It is stored as a number in extra_value and has to
    // be turned back into an item_rank for the pill to match.
    const auto order = game().tam->find_now_task(task_id::guild_pill_order);
    player->this_bag->add_item(item_type::danyao, danyao_id::qi_gathering_pill, 1,
                               static_cast<item_rank>(order->extra_value.at("rank")));
    show(event_id::faction_task_board);
    press("交付");
    EXPECT_FALSE(game().tam->contains(task_id::guild_pill_order));
}

TEST_F(factions, a_repair_costs_at_least_a_copper_and_must_be_paid) {
    const auto furnace = give_furnace();
    // Only 0.1 is missing, too little to come to a whole copper, so the minimum price applies.
    furnace->set_data("use_value", 99.9f);
    // The penniless try comes first and must leave the furnace at 99.9 for the second. With 0
    // copper nothing is mended, with 1 it is mended and paid for, so the purse is empty both
    // times.
    for (const int copper : {0, 1}) {
        player->this_money = money::from_copper(copper);
        show(event_id::furnace_repair);
        press("拿丹炉");
        screens.pick_item(furnace);
        screens.confirm();
        EXPECT_EQ(furnace->use_value() == 100, copper == 1);
        EXPECT_EQ(player->this_money, money{});
    }
}

TEST_F(factions, the_furnace_mender_knows_a_returning_customer) {
    // A row holds the event, the choice that leaves it, words from the first telling and words
    // from the second. The second window is still open afterwards, so the line below reads the
    // returning customer's text.
    expect_told_again({{event_id::furnace_repair, "不修了", "有个补炉的摊子", "认得你的脚步声"}});
    EXPECT_THAT(shown_text(), HasSubstr("修复一次消耗20行动力"));
}

TEST_F(factions, spying_passes_over_a_dissolved_faction_and_the_court_punishes_it) {
    // Removes the agency from the map altogether, so the list of targets must be built from the
    // factions that still exist.
    game().organizations.erase(organization_type::weisheng);
    const auto court = organization::find(organization_type::dynasty);
    // Luck this low makes the attempt fail, which is the case that brings the punishment.
    player->lucky = -1000;
    show(event_id::spy_on_faction);
    EXPECT_THAT(captions(), ElementsAre(court->name + "(10)", "丹尘坊(10)", "算了"));
    // The caption also carries the cost, "(10)", so press is content with part of a caption.
    press(court->name);
    EXPECT_THAT(shown_text(), HasSubstr(court->name + "对你好感下降40,悬赏+1"));
    EXPECT_EQ(court->character_heart_value.at(0), -40);
    EXPECT_EQ(player->reward, 1);
}

}  // namespace
}  // namespace qingya
