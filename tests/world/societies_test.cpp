/*
 * Puts the player into organizations and sects, runs their monthly work or changes the player's
 * merit, and reads the effects from the event queue, the shops, the task lists and the log. The
 * join helpers empty the queue after enrolling, so what a test finds there was caused by its own
 * steps. Most tests call a society's own methods directly, which leaves the calendar where it is;
 * the bankruptcy test runs a whole month through the time manager.
 */
#include "core/character_tool.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/life_skill.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "core/life_skill.hpp"
#include "core/power_rank.hpp"
#include "support/queue_test.hpp"
#include "world/good.hpp"
#include "world/map_tool.hpp"
#include "world/organization.hpp"
#include "world/place_entity.hpp"
#include "world/task.hpp"
#include "world/team.hpp"
#include "world/world_setting.hpp"
#include "world/yabiao_class.hpp"

namespace qingya {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class societies : public queue_test {
protected:
    // Enrolling can queue events of its own, which are dropped here. A rank above 0 starts the
    // player higher up without earning merit.
    ref<organization> join(organization_type type, int rank = 0) {
        player->change_organization(type, 0, 0, rank);
        game().em->clear_all_event();
        return organization::player_organization();
    }

    ref<team> join(team_type type) {
        player->change_team(type);
        game().em->clear_all_event();
        return team::player_team();
    }

    static std::vector<int> offered_tasks(const society& s) {
        std::vector<int> ids;
        for (const auto& t : s.now_task_list) ids.push_back(t->id);
        return ids;
    }

    // The disciple starts at the harbour, away from the player, so one who is sent out can be
    // recognised by the changed place.
    static ref<character> add_disciple(team_type sect, float power) {
        const auto c = character_tool::creat_base_npc("弟子", gender::male, game().get_a_npc_index());
        add_unique(game().npcs, c);
        c->change_team(sect);
        c->strength = power;
        c->place = place_id::harbour;
        return c;
    }
};

TEST_F(societies, merit_above_the_threshold_earns_one_rank_and_a_larger_shop) {
    const auto agency = join(organization_type::weisheng);
    agency->change_member_gongji(0, 20);
    EXPECT_TRUE(ac_event::contains(game().organization_ac_list, "做杂务"));
    EXPECT_FALSE(screens.logged("有新的商品"));

    // The jump goes far beyond the threshold, yet one promotion is queued: a call raises the rank
    // by one step at most.
    agency->change_member_gongji(0, 1000);
    EXPECT_THAT(queued_texts(), ElementsAre(HasSubstr("升为趟子手")));
    EXPECT_TRUE(ac_event::contains(game().organization_ac_list, "走镖"));
    EXPECT_TRUE(screens.logged("势力商店有新的商品啦!"));
    agency->change_member_gongji(0, 1);
    EXPECT_THAT(game().organization_shop, SizeIs(11));
    // The merit is already above 1000, so single points are enough to set off the remaining
    // promotions, one per call.
    for (int i = 0; i < 5; ++i) agency->change_member_gongji(0, 1);
    EXPECT_EQ(agency->get_member_rank_name(0), "总镖头");
}

TEST_F(societies, the_guild_orders_and_promotes_only_for_an_alchemist) {
    const auto guild = join(organization_type::danchen, 1);
    guild->run();
    // Without the alchemy skill the guild has no orders to give, even to a member of rank 1.
    EXPECT_THAT(guild->now_task_list, IsEmpty());

    player->add_life_skill(life_skill_id::alchemy, 1);
    guild->run();
    ASSERT_THAT(guild->now_task_list, SizeIs(3));
    EXPECT_EQ(guild->now_task_list[2]->name, "丹药委托2-丹尘坊");
    // An order may ask just for a pill whose recipe the player has.
    EXPECT_TRUE(contains(game().danshu, guild->now_task_list[2]->extra_value.at("id")));

    guild->change_member_gongji(0, 101);
    // The merit would do, but alchemy of level 1 holds the rank at 1.
    EXPECT_EQ(guild->member_rank.at(0), 1);
    player->find_life_skill(life_skill_id::alchemy)->level = 2;
    // A change of 0 adds no merit but still repeats the promotion check, which now finds the
    // higher skill.
    guild->change_member_gongji(0, 0);
    EXPECT_EQ(guild->member_rank.at(0), 2);
}

TEST_F(societies, the_salary_grows_with_the_agencys_name) {
    const auto agency = join(organization_type::weisheng, 4);
    agency->world_effect = 10'000'000;
    // Emptying the purse makes the total below equal to the salary paid by this one run.
    player->this_money = {};
    agency->run();
    EXPECT_EQ(player->this_money.get_all_copper(), 2160);
}

TEST_F(societies, a_bankrupt_agency_dissolves_and_the_month_goes_on) {
    // The debt is set after joining, so the month begins with a bankrupt agency that has the
    // player as a member.
    join(organization_type::weisheng)->this_money = money(0, -100, 0);
    game().tm->run_time();
    EXPECT_FALSE(organization::find(organization_type::weisheng));
    EXPECT_EQ(player->organization, organization_type::none);
    EXPECT_THAT(game().organization_ac_list, IsEmpty());
    // The invitation in the city has to go too, or the player could join an agency that no longer
    // exists.
    EXPECT_FALSE(
        ac_event::contains(game().place_entitys.at(place_id::yunjie_city)->ac_list, event_id::join_escort_agency));
    // An entry from another organization shows that the month's work went on past the dissolution.
    EXPECT_THAT(organization::find(organization_type::danchen)->near_list, SizeIs(1));
    for (const auto& c : game().npcs) EXPECT_NE(c->organization, organization_type::weisheng) << c->name;
}

TEST_F(societies, an_escort_job_runs_from_departure_to_payout) {
    join(organization_type::weisheng, 4);
    ASSERT_THAT(game().biaoju_task_list, SizeIs(15));
    const yabiao_class job{.rank = 5, .price = 9000, .type = yabiao_class::yabiao_type::lingbao};
    // The road events vary from run to run, so the departure is repeated to meet both lengths of
    // the queue.
    for (int i = 0; i < 20; ++i) {
        game().em->clear_all_event();
        job.creat_event();
        // An extra load as the first event leaves 12 events in the queue, otherwise there are 13;
        // the first and the payout enclose the events of the road.
        ASSERT_THAT(queued(), SizeIs(queued().front() == event_id::escort_extra_load ? 12 : 13));
        EXPECT_EQ(queued().back(), event_id::escort_payout);
        EXPECT_THAT(std::vector(queued().begin() + 1, queued().end() - 1), testing::Each(AnyOf(40, 42, 43, 44)));
    }
    // The second number is the price of the job. After twenty departures it is still 9000, so each
    // one replaces the data instead of adding to it.
    EXPECT_EQ(game().yabiao_data, doubles(1200, 9000));
}

TEST_F(societies, the_court_gives_gifts_before_it_counts_the_autumn_taxes) {
    const auto court = organization::find(organization_type::dynasty);
    game().tm->now_month = 8;
    // The court is run directly, so the month stays at 8 and each run is an autumn one.
    for (int i = 0; i < 30; ++i) court->run();
    // Two entries from each of thirty runs would make 60, so the list drops its oldest ones to
    // stay at 40. The last two belong to the final run, gifts first.
    ASSERT_THAT(court->near_list, SizeIs(40));
    EXPECT_THAT(court->near_list[38], testing::StartsWith("初元二十五年八月 为百官发放节庆赏赐"));
    EXPECT_THAT(court->near_list[39], HasSubstr("各州的税赋"));
    EXPECT_GT(court->this_money, money(400'000'000, 0, 0));
}

TEST_F(societies, the_talisman_shop_follows_realm_and_known_recipes) {
    const auto sect = join(team_type::yaocang);
    // With both basic recipes known, the shop must leave them out and offer the next one.
    game().fulu_book = {fulu_id::basic_ground, fulu_id::basic_water};
    sect->set_ac_list_shop();
    const auto books = filter(game().team_shop, [](const ref<good>& g) { return g->type == good_type::fulu_book; });
    ASSERT_THAT(books, SizeIs(1));
    EXPECT_EQ(books[0]->value0, fulu_id::breakthrough);

    sect->change_member_gongxian(0, 203);
    // 203 of contribution leaves 101 of merit, which is half of it rounded down.
    EXPECT_EQ(sect->member_gongji.at(0), 101);
    EXPECT_EQ(sect->get_member_rank_name(0), "内门道徒");
    EXPECT_TRUE(screens.logged("宗门商店有新的商品啦!"));
}

TEST_F(societies, sect_tasks_lead_only_to_places_that_exist) {
    const auto sect = join(team_type::jianyi);
    EXPECT_THAT(offered_tasks(*sect), UnorderedElementsAre(task_id::sect_gather_herbs, task_id::sect_stand_guard));

    // One place appears and another goes, so the next month must replace the guard duty with the
    // monster hunt and keep the herbs.
    map_tool::unlock_map(place_id::lost_forest);
    map_tool::remove_place(place_id::sword_villa);
    sect->month_run();
    EXPECT_THAT(offered_tasks(*sect), UnorderedElementsAre(task_id::sect_gather_herbs, task_id::sect_slay_monster));
    for (const auto& t : sect->now_task_list) game().tam->add_task(t);
    EXPECT_EQ(game().tam->find_now_task(task_id::sect_gather_herbs)->max_process, 11);
    // Taking the hunt puts its encounter into the place where it is to be fought.
    EXPECT_TRUE(ac_event::contains(game().place_entitys.at(place_id::lost_forest)->ac_list, "肆虐妖魔"));

    game().tam->add_task(task_id::sect_stand_guard);
    // Taking a task for a removed place must not create that place again, as an indexed access to
    // the map would.
    EXPECT_FALSE(contains(game().place_entitys, place_id::sword_villa));
}

TEST_F(societies, a_senior_visits_a_disciple_at_the_seat_one_visit_at_a_time) {
    const auto sect = join(team_type::jianyi);
    sect->month_run();
    EXPECT_THAT(queued(), IsEmpty());
    // The visit depends on where the player stands, so the same monthly run that queued nothing
    // above does so from here on.
    game().set_place(sect->get_place(), false);
    sect->month_run();
    // The first visit is still waiting in the queue, so this run must not add a second.
    sect->month_run();
    EXPECT_THAT(queued(), ElementsAre(event_id::sister_training));
}

TEST_F(societies, a_pursuit_needs_a_pursuer_and_then_rests) {
    // The sect is fetched without joining it, so the player is its enemy and not its member. The
    // buff's value says which sect is meant.
    const auto sect = game().teams.at(team_type::jianyi);
    player->add_buff(buff_id::sworn_enemy, static_cast<float>(team_type::jianyi));
    sect->zhuisha_sidi();
    EXPECT_THAT(queued(), IsEmpty());

    const auto strong = add_disciple(team_type::jianyi, 150);
    const auto weak = add_disciple(team_type::jianyi, 10);
    // With a rest of 1 the next call sends nobody, and the one after it does.
    player->set_data("sidi_cd_jianyi", 1);
    sect->zhuisha_sidi();
    EXPECT_THAT(queued(), IsEmpty());
    sect->zhuisha_sidi();
    EXPECT_THAT(queued(), ElementsAre(event_id::sect_revenge));
    // Of the two disciples, the one with strength 10 comes to the player and the one with 150
    // stays behind.
    EXPECT_EQ(weak->place, game().now_place);
    EXPECT_NE(strong->place, game().now_place);
}

TEST_F(societies, a_fallen_sword_sect_sends_no_more_pursuers) {
    const auto sect = game().teams.at(team_type::jianyi);
    player->add_buff(buff_id::sworn_enemy, static_cast<float>(team_type::jianyi));
    add_disciple(team_type::jianyi, 10);
    game().setting->jianyi_is_destory = true;
    sect->zhuisha_sidi();
    EXPECT_THAT(queued(), IsEmpty());
    // The fallen sect has a willing enemy and a disciple at hand, yet the call ends before it
    // starts a rest.
    EXPECT_EQ(player->get_data("sidi_cd_jianyi"), 0);
}

}  // namespace
}  // namespace qingya
