/*
 * Moves game time on by months or years and compares what the time manager puts into the event
 * queue and its free texts. In the queue an event shows as its id and a free text as -1, so
 * queued() gives the order and queued_texts() the wording. Events reach the queue either at once,
 * from a yearly or monthly routine, or later, when run_time_event finds a scheduled one due. Tests
 * that need a clean start empty the queue before the step they examine.
 */
#include "core/bag.hpp"
#include "core/character_tool.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "support/queue_test.hpp"
#include "world/consignments.hpp"
#include "world/map_tool.hpp"
#include "world/place_entity.hpp"

namespace qingya {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class calendar : public queue_test {
protected:
    static void pass_months(int months) {
        for (int i = 0; i < months; ++i) game().tm->run_time();
    }

    // The strike falls in the year that is the sum of the two settings. The queue is emptied
    // between setting the year and running world_process, so what is queued afterwards comes from
    // that one call or from later steps of the test.
    static void reach_strike_year() {
        game().tm->now_year = game().setting->jianyi_shijiandahui + game().setting->jianyi_jianmotuxi;
        game().em->clear_all_event();
        game().tm->world_process();
    }
};

TEST_F(calendar, eras_follow_one_another_and_the_last_goes_on_counting) {
    const std::pair<int, const char*> years[] = {{0, "初元二十五年"}, {4, "初元二十九年"},   {5, "元嘉元年"},
                                                 {54, "永始元年"},    {298, "兴安四十九年"}, {320, "兴安七十一年"}};
    // Carried over from row to row, so the years add up instead of starting again: the row for 298
    // makes 244 more calls after the one for 54.
    int passed = 0;
    for (const auto& [year, name] : years) {
        for (; passed < year; ++passed) game().tm->dynast_process();
        EXPECT_EQ(game().tm->get_dynast_year_string(), name);
    }
    // Nothing clears the queue on the way, so this is the yield of all 320 calls: five free texts
    // and one event with an id.
    EXPECT_THAT(queued(), ElementsAre(-1, -1, event_id::pearl_speculation, -1, -1, -1));
}

TEST_F(calendar, the_accession_blanks_the_letter_and_calls_a_talisman_disciple_home) {
    map_tool::unlock_map(place_id::talisman_sect);
    player->change_team(team_type::yaocang);
    player->this_bag->add_item(item_type::wupin, wupin_id::letter);
    // One step short of the accession, so the single dynast_process call below brings it about.
    game().tm->dynast_timer = 29;
    game().tm->dynast_process();
    EXPECT_FALSE(player->this_bag->contains_item(item_type::wupin, wupin_id::letter));
    EXPECT_TRUE(character_tool::find_character_by_id(npc_id::talisman_foundling));
    // Held by reference, so the check after the twelve months sees the list as it is then and not
    // a copy from before.
    const auto& entry_events = game().place_entitys.at(place_id::talisman_sect)->enter_triger;
    EXPECT_THAT(entry_events, ElementsAre(event_id::foundling_found));

    pass_months(12);
    EXPECT_THAT(entry_events, IsEmpty()) << "the call has run out";
}

TEST_F(calendar, timed_events_fire_in_their_month_last_scheduled_first) {
    game().tm->add_time_event(false, 3, 7);
    game().tm->add_time_event(true, 3, -1, "迟来的信");
    game().tm->add_time_event(false, 0, 8);
    game().tm->add_time_event(false, 2, 9);
    game().tm->remove_time_event(9);
    // Two runs deliver the entry with delay 0 but not those with delay 3, which come due on the
    // third. The entry with delay 2 was removed by its id and never appears.
    for (int i = 0; i < 2; ++i) game().tm->run_time_event();
    EXPECT_THAT(queued(), ElementsAre(8));
    game().tm->run_time_event();
    // The text was scheduled after event 7 for the same month and still comes before it. Its
    // wording must also be gone from time_temp_library once delivered.
    EXPECT_THAT(queued(), ElementsAre(8, -1, 7));
    EXPECT_THAT(queued_texts(), ElementsAre("迟来的信"));
    EXPECT_THAT(game().tm->time_temp_library, IsEmpty());
}

TEST_F(calendar, a_place_action_expires_after_its_first_term) {
    const auto& actions = game().now_stay_place()->ac_list;
    ac_event::add_map(place_id::capital, "庙会", event_id::lantern_fair, 0, false, 2);
    // The same action is added again with a shorter term. It survives the first month and is gone
    // after the second, so the term of 2 given first stands: it is neither cut to 1 nor stretched
    // to 3.
    ac_event::add_map(place_id::capital, "庙会", event_id::lantern_fair, 0, false, 1);
    pass_months(1);
    EXPECT_TRUE(ac_event::contains(actions, "庙会"));
    pass_months(1);
    EXPECT_FALSE(ac_event::contains(actions, "庙会"));
}

TEST_F(calendar, a_wanted_partner_draws_hunters_without_touching_the_bounty_hint) {
    const auto partner = character_tool::find_character_by_id(npc_id::master_smith);
    character_tool::become_partner(partner);
    // Drops whatever gaining a partner may have queued, so the arrest found below stems from the
    // monthly calls.
    game().em->clear_all_event();
    game().tm->player_reward_process();
    EXPECT_EQ(game().tm->temp_tongji_pro, 0);

    partner->reward = 50;
    for (int month = 0; month < 10; ++month) game().tm->player_reward_process();
    EXPECT_THAT(queued(), Contains(event_id::arrest));
    EXPECT_FALSE(game().tam->contains(task_id::bounty_hint) || game().tam->contains_old_task(task_id::bounty_hint));
}

TEST_F(calendar, an_amnesty_frees_a_prisoner_within_seven_years) {
    game().is_zuolao = true;
    // The loop does not stop at the release. Exactly one text after seven calls therefore also
    // shows that the years after the release, if any are left, announce nothing more.
    for (int year = 0; year < 7; ++year) game().tm->shemian_process();
    EXPECT_FALSE(game().is_zuolao);
    EXPECT_THAT(queued_texts(), SizeIs(1));
}

TEST_F(calendar, every_consignment_is_paid_for_or_returned) {
    constexpr int lots = 100;
    for (int i = 0; i < lots; ++i) {
        const auto lot = item::get_item_by_id(item_type::lingbao, lingbao_id::spirit_grass);
        lot->num = 1;
        lot->rank = item_rank::white;
        lot->price = money(0, 1, 0);
        game().jipai.push_back(lot);
    }
    // Starts from an empty purse, so the money counted below is the takings alone.
    player->this_money = {};
    settle_consignments();
    const int returned = player->this_bag->get_item_num(item_type::lingbao, lingbao_id::spirit_grass);
    EXPECT_NEAR(returned, 15, 10);
    // A lot that did not come back was sold, so the takings are divided by the lots sold. With 15
    // returned, 85 sales must bring roughly 75,650 to 84,150 copper in total, which is 890 to 990
    // for a lot.
    EXPECT_NEAR(player->this_money.get_all_copper() / (lots - returned), 940, 50);
    EXPECT_THAT(game().jipai, IsEmpty());
}

TEST_F(calendar, an_outsider_hears_how_the_sword_demons_strike_went) {
    game().setting->jianyi_jianmo_destory = false;
    reach_strike_year();
    EXPECT_THAT(queued_texts(), ElementsAre(HasSubstr("落荒而逃")));

    game().setting->jianyi_jianmo_destory = true;
    reach_strike_year();
    // The outcome reaches an outsider in instalments, so the scheduled events have to be run for
    // 85 months before the last piece of news is in the queue.
    for (int month = 0; month < 85; ++month) game().tm->run_time_event();
    EXPECT_THAT(queued(), ElementsAre(event_id::villa_falls_news, -1, -1, event_id::sword_sect_destroyed));
}

TEST_F(calendar, an_outsider_who_left_the_sword_sect_hears_that_its_masters_stayed_on_the_mountain) {
    game().setting->jianyi_jianmo_destory = true;
    // The player is an outsider in both rounds; the difference is whether he ever belonged to the
    // sect. The round without membership must come first, because joining leaves a trace that
    // leaving does not undo.
    for (const bool has_belonged : {false, true}) {
        if (has_belonged) {
            player->change_team(team_type::jianyi);
            player->change_team(team_type::none);
        }
        // Keeps events scheduled in the previous round from mixing with those of this one.
        game().tm->time_event_list.clear();
        reach_strike_year();
        for (int month = 0; month < 85; ++month) game().tm->run_time_event();
        const auto told = [](const char* passage) { return Contains(HasSubstr(passage)); };
        EXPECT_THAT(queued_texts(), has_belonged ? told("自己仍是一步也没有下山") : told("独自进了山")) << has_belonged;
        EXPECT_THAT(queued_texts(), has_belonged ? told("都被他留在了山上") : told("没有了剑主")) << has_belonged;
    }
}

TEST_F(calendar, a_disciple_lives_through_the_strike_unless_a_friend_warns) {
    player->change_team(team_type::jianyi);
    reach_strike_year();
    for (int month = 0; month < 105; ++month) game().tm->run_time_event();
    // Free texts count as -1 and are filtered out here, which leaves the order of the three real
    // events; the eleven texts are counted separately below.
    EXPECT_THAT(filter(queued(), [](int id) { return id >= 0; }),
                ElementsAre(event_id::villa_falls, event_id::elder_last_words, event_id::demon_attacks_sect));
    EXPECT_THAT(queued_texts(), SizeIs(11));

    // With the friend in the world the same year yields just the warning, and nothing is scheduled
    // for later months.
    character_tool::creat_npc(npc_id::shanhai_friend);
    reach_strike_year();
    EXPECT_THAT(queued(), ElementsAre(event_id::raid_warning));
    EXPECT_THAT(game().tm->time_event_list, IsEmpty());
}

}  // namespace
}  // namespace qingya
