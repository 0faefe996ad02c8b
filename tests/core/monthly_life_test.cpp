/*
 * Lets months, seasons and years pass for characters, or has them meet each other, and checks what
 * that leaves behind in money, wounds of body and mind, equipment, marriages and news. State is
 * written directly into the characters, the process or social function is called, and the outcome
 * is read back from fields, from the near_list of personal news, from the log or from queued
 * events. Where the outcome is drawn by chance, a test repeats the meeting many times or accepts a
 * range. Prison is switched through a flag on the game, so two tests run the same step once inside
 * and once outside.
 */
#include <cstdlib>

#include "core/bag.hpp"
#include "core/character_ac.hpp"
#include "core/ids/combo.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/job_tal.hpp"
#include "core/ids/method.hpp"
#include "core/ids/nature.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/ids/talent.hpp"
#include "core/item.hpp"
#include "core/outfitting.hpp"
#include "core/power_rank.hpp"
#include "core/social_actions.hpp"
#include "events/event_entity.hpp"
#include "platform/text.hpp"
#include "support/game_test.hpp"
#include "support/people.hpp"
#include "world/event_manager.hpp"

namespace qingya {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using monthly_life_test = game_test;

TEST_F(monthly_life_test, fame_is_bought_only_with_money_that_is_there) {
    player->combos = {combo_id::buying_fame};
    player->this_money = money(0, 0, 150);
    // Two months start from 150 copper. Together they may spend 100 of it for a fame of 2, and the
    // remaining 50 must stay untouched.
    player->month_process();
    player->month_process();
    EXPECT_EQ(player->world_effect, 2);
    EXPECT_EQ(player->this_money.get_all_copper(), 50);
}

TEST_F(monthly_life_test, equipment_and_job_talents_act_every_month_except_in_prison) {
    outfitting::equip_new(player, item_type::chest, chest_id::sword_case);
    outfitting::equip_new(player, item_type::fabao, fabao_id::pill_gourd);
    player->this_bag->add_item(item_type::weapon, weapon_id::heart_sword, 2);
    player->change_power_rank(pr_type::jianyi, 1);
    player->fabao->set_data("power_point", 12);
    player->dandu = 5;
    player->max_job_point = 10;
    player->job_tals = {job_tal_id::meticulous, job_tal_id::water_affinity};

    // The month in prison should add nothing, so the sums below are those of one free month: dandu
    // falls from 5 to 3 and the fabao's power_point from 12 to 2. If prison did not hold the
    // effects back, they would show up twice.
    for (const bool in_prison : {true, false}) {
        game().is_zuolao = in_prison;
        player->month_process();
    }
    EXPECT_EQ(player->find_power_rank(pr_type::jianyi)->value, 8);
    EXPECT_EQ(player->get_power(), 12);
    EXPECT_EQ(player->dandu, 3);
    EXPECT_EQ(player->fabao->get_data("power_point"), 2);
    EXPECT_EQ(player->job_point, 6);
}

TEST_F(monthly_life_test, an_appraiser_turns_an_unknown_herb_into_the_real_one) {
    player->talents = {talent_id::appraiser};
    player->lucky = 100;
    player->this_bag->add_item(item::creat_jianding_lingbao(lingbao_id::wild_ginseng, item_rank::blue));
    player->month_process();
    // The herb must come out with the blue rank it was made with, and the unknown one must be
    // gone, so it is a replacement and not an extra gift.
    EXPECT_TRUE(player->this_bag->contains_item(item_type::lingbao, lingbao_id::wild_ginseng, 1, item_rank::blue));
    EXPECT_FALSE(player->this_bag->contains_item(item_type::wupin, wupin_id::unappraised_herb));
}

TEST_F(monthly_life_test, a_ward_takes_hauntings_until_it_is_used_up) {
    player->lucky = -100;
    player->this_bag->add_item(item_type::fulu, fulu_id::ghost_ward);
    // The ward's use_value is what hauntings wear down. With 200 it outlasts the first one and
    // disappears with the second.
    player->this_bag->get_item(item_type::fulu, fulu_id::ghost_ward)->set_data("use_value", 200);
    player->yugui_event();
    EXPECT_TRUE(player->this_bag->contains_item(item_type::fulu, fulu_id::ghost_ward));
    player->yugui_event();
    EXPECT_FALSE(player->this_bag->contains_item(item_type::fulu, fulu_id::ghost_ward));
}

TEST_F(monthly_life_test, deaths_are_announced_only_when_they_happen) {
    game().setting->npc_life = true;
    const auto protected_one = add_story_npc(npc_id::master_smith);
    // The protected character goes first because the messages add up: the count must still be 0
    // after that year and becomes 1 with the ordinary character's death.
    for (const auto& c : {protected_one, add_plain_npc()}) {
        game().zhiyuan.push_back(c->id);
        // One year short of the full lifespan, so that the next year_process reaches it.
        c->age = c->get_life() - 1;
        c->year_process();
        EXPECT_EQ(game().zhiyuan_liuyan.size(), c == protected_one ? 0u : 1u);
    }
    // The order matters here too, since a line once logged stays in the log and would make the
    // check for the protected character fail.
    for (const auto& c : {protected_one, add_plain_npc()}) {
        character_tool::become_partner(c);
        c->strength = -10000;
        c->month_process();
        EXPECT_EQ(screens.logged("因为身体过度虚弱死亡"), c != protected_one);
        // Partnership doubles as a sign of life: the dead one is no longer a partner, the
        // protected one still is.
        EXPECT_EQ(c->is_partner(), c == protected_one);
    }
}

TEST_F(monthly_life_test, others_put_on_the_best_equipment_that_they_really_hold) {
    const auto c = add_plain_npc();
    for (const auto rank : {item_rank::white, item_rank::blue, item_rank::red})
        c->this_bag->add_item(item_type::weapon, weapon_id::iron_sword, 1, rank);
    // The red sword remains in the bag as an entry with a count of 0. Picking by rank alone would
    // choose it, so the best one really held is the blue.
    c->this_bag->items.back()->num = 0;
    c->use_item_run();
    // A second run must leave the blue sword in place, now that it is already worn.
    c->use_item_run();
    EXPECT_EQ(c->weapon->rank, item_rank::blue);
}

TEST_F(monthly_life_test, a_wanderer_moves_once_and_stays_when_there_is_nowhere_to_go) {
    const auto c = add_plain_npc();
    c->can_move = true;
    c->move_timer = 2;
    // Twelve calls with a timer of 2 may produce one piece of news only, so the timer must not
    // start a second journey.
    for (int month = 0; month < 12; ++month) c->move_run();
    ASSERT_EQ(c->near_list.size(), 1u);

    for (auto& region : game().big_map_data) region.clear();
    // The map is reduced to the character's own place and the estate, and neither may serve as a
    // destination. The move that is due must then end quietly, leaving the single line from the
    // first half.
    game().big_map_data[0] = {c->place, place_id::estate};
    c->move_timer = 1;
    c->move_run();
    EXPECT_EQ(c->near_list.size(), 1u);
}

TEST_F(monthly_life_test, a_gift_lowers_the_very_entry_that_was_given) {
    const auto giver = add_plain_npc();
    const auto taker = add_plain_npc();
    outfitting::equip_new(giver, item_type::weapon, weapon_id::iron_sword);
    // The giver now holds two swords of the same kind, one worn and one loose. Lowering the wrong
    // entry would take the weapon out of the giver's hand.
    giver->this_bag->add_item(item_type::weapon, weapon_id::iron_sword);
    giver->heart_value[taker->id] = 395;
    // Whether a meeting ends in a gift is up to chance, hence the many rounds. Once the loose
    // sword is gone the worn one must not follow, so the taker ends with one entry.
    for (int i = 0; i < 60; ++i) social_actions::meet(giver, taker);

    EXPECT_EQ(giver->weapon->num, 1);
    EXPECT_TRUE(giver->this_bag->get_list_no_equip().empty());
    EXPECT_EQ(taker->this_bag->get_list().size(), 1u);
    // Affinity starts at 395 and stops at 400 however many friendly meetings follow.
    EXPECT_EQ(giver->heart_value.at(taker->id), 400);
}

TEST_F(monthly_life_test, a_first_meeting_is_judged_by_both_stances) {
    // Two stances, a phrase the news must contain, and the lowest and highest change in affinity
    // that chance may produce.
    struct meeting_case {
        lichang mine, theirs;
        const char* told;
        int least, most;
    };
    const meeting_case cases[] = {
        {lichang::justice, lichang::justice, "志同道合", 10, 20},
        {lichang::justice, lichang::unjustice, "思想不和", -20, -10},
        {lichang::none, lichang::unjustice, "没有太多共同话题", -5, 4},
    };
    for (const auto& [mine, theirs, told, least, most] : cases) {
        const auto c = add_plain_npc();
        const auto other = add_plain_npc();
        c->lichang = mine;
        other->lichang = theirs;
        social_actions::meet(c, other);
        const int change = c->heart_value.at(other->id);
        // The first meeting moves both sides by the same amount, so one drawn number has to be
        // applied twice.
        EXPECT_EQ(other->heart_value.at(c->id), change);
        EXPECT_GE(change, least);
        EXPECT_LE(change, most);
        ASSERT_EQ(c->near_list.size(), 1u);
        EXPECT_THAT(c->near_list[0], HasSubstr(told));
        // Without a stance the change can go either way, and the news gives direction and size
        // separately: -3 is told as 减少 with 3 points. A change of 0 also counts as 减少.
        if (mine == lichang::none) {
            EXPECT_THAT(c->near_list[0],
                        HasSubstr(text::format("好感{0}了{1}点", change > 0 ? "增加" : "减少", std::abs(change))));
        }
    }
}

// Insults need real dislike, and gifts real fondness, which a generous nature lowers and a stingy one rules out.
TEST_F(monthly_life_test, insults_and_gifts_wait_for_strong_enough_feelings) {
    // Pairs of rows sit directly on both sides of a limit: -50 and -51 for insults, 150 and 151
    // for gifts, 110 and 111 for gifts from the generous.
    struct feeling_case {
        int affinity;
        std::vector<int> natures;
        std::string_view choice;
        const char* told;
        bool happens;
    };
    const feeling_case cases[] = {
        {-50, {}, "嘲笑", "侮辱了", false},
        {-51, {}, "嘲笑", "侮辱了", true},
        {150, {}, "赠送物品", "赠送给", false},
        {151, {}, "赠送物品", "赠送给", true},
        {110, {nature_id::generous}, "赠送物品", "赠送给", false},
        {111, {nature_id::generous}, "赠送物品", "赠送给", true},
        {300, {nature_id::stingy}, "赠送物品", "赠送给", false},
    };
    for (const auto& [affinity, natures, choice, told, happens] : cases) {
        const auto c = add_plain_npc();
        const auto other = add_plain_npc();
        c->this_nature = natures;
        c->this_bag->add_item(item_type::lingbao, lingbao_id::spirit_grass, 1);
        const ref<item> spare = c->this_bag->get_list().at(0);
        bool chosen = false;
        for (int i = 0; i < 40; ++i) {
            // Each meeting may shift the affinity, which could carry it over the limit under test,
            // so it is set back every round. The spare herbs are refilled so that gifts cannot end
            // for want of goods.
            c->heart_value[other->id] = affinity;
            spare->num = 5;
            // The call to meet stands on the left of the "or" so that it still runs after the
            // choice has been seen once. With the order swapped, the later rounds would be
            // skipped.
            chosen = social_actions::meet(c, other) == choice || chosen;
        }
        EXPECT_EQ(chosen, happens) << "affinity " << affinity;
        EXPECT_EQ(any_of(c->near_list, [&](const std::string& line) { return text::contains(line, told); }), happens)
            << "affinity " << affinity;
    }
}

TEST_F(monthly_life_test, enemies_come_to_blows_with_anybody_but_the_player) {
    // A fresh attacker for each opponent keeps the two near_lists apart. Against the player no
    // blow may be reported, and a challenge must wait among the events instead.
    for (const auto& other : {add_plain_npc(), player}) {
        const auto c = add_plain_npc();
        c->heart_value[other->id] = -151;
        for (int i = 0; i < 30; ++i) social_actions::meet(c, other);
        EXPECT_EQ(any_of(c->near_list, [](const std::string& line) { return text::contains(line, "攻击了"); }),
                  other != player);
    }
    EXPECT_THAT(game().em->temp_event_info, Contains(HasSubstr("向你挑衅")));
}

TEST_F(monthly_life_test, marriages_are_made_and_ended_by_affinity) {
    const auto suitor = add_plain_npc();
    const auto departed = add_plain_npc(gender::female);
    const auto beloved = add_plain_npc(gender::female);
    departed->dead();
    // The first two candidates have affinity to spare, but one is dead and the other was not
    // created as a woman. The third lacks a single point, so the first proposal round must end
    // with nobody.
    suitor->heart_value = {{departed->id, 400}, {add_plain_npc()->id, 400}, {beloved->id, 319}};
    social_actions::consider_proposal(suitor);
    EXPECT_EQ(suitor->spouse, character::nobody);
    suitor->heart_value[beloved->id] = 320;
    social_actions::consider_proposal(suitor);
    EXPECT_EQ(beloved->spouse, suitor->id);

    // Marriage needs 320 but ends only below 280, so a couple in between stays together. 280 has
    // to be tried first, while there is still a marriage to keep.
    for (const int affinity : {280, 279}) {
        suitor->heart_value[beloved->id] = affinity;
        social_actions::consider_divorce(suitor);
        EXPECT_EQ(beloved->spouse, affinity == 280 ? suitor->id : character::nobody);
    }
}

TEST_F(monthly_life_test, the_player_exchanges_sword_insights_once_a_month) {
    player->change_team(team_type::jianyi);
    const auto disciple = add_plain_npc();
    disciple->change_team(team_type::jianyi);
    disciple->place = game().now_place;
    // Three runs within one month count as one: the player's rank value is 5 and the disciple has
    // a single line of news.
    for (int i = 0; i < 3; ++i) character_ac(routine_id::exchange_sword_insights, disciple).run();
    EXPECT_EQ(player->find_power_rank(pr_type::jianyi)->value, 5);
    EXPECT_EQ(disciple->near_list.size(), 1u);
}

// A failing action is silent, so it shows only as a month without news.
TEST_F(monthly_life_test, everybody_with_a_daily_routine_has_news_every_month_for_years) {
    start_game(world_setting::man_num::small);
    // Story characters are created by counting up to teahouse_owner, so an id beyond that one
    // would not be covered.
    for (int id = 1; id <= npc_id::teahouse_owner; ++id) {
        if (id != npc_id::sprite_companion) character_tool::creat_npc(id);
    }
    // The list is taken once before the years begin, so people who join the game later are not
    // followed. Those without an entry in oa_list are left out, as no monthly news is expected
    // from them.
    const auto people = filter(
        game().npcs, [](const ref<character>& c) { return !c->oa_list.empty() && c->id != npc_id::shanhai_friend; });
    for (int month = 0; month < 60; ++month) {
        for (const auto& c : people) {
            // Old news has to go first, or last month's line would hide a silent month.
            c->near_list.clear();
            c->month_process();
            ASSERT_FALSE(c->near_list.empty()) << c->name << " in month " << month;
            // Everybody followed must also stay in the world for the whole 60 months. An early
            // death would be reported here by name.
            ASSERT_TRUE(contains(game().npcs, c)) << c->name;
        }
    }
}

TEST_F(monthly_life_test, a_season_eases_toxicity_even_in_prison_and_drains_karma_only_outside) {
    character_tool::set_base_skill_system(player, method_id::karma_sword, 3);
    const auto partner = add_plain_npc();
    character_tool::become_partner(partner);
    partner->yeli = 105;
    player->dandu = 5;
    for (const bool in_prison : {true, false}) {
        game().is_zuolao = in_prison;
        player->season_process();
    }
    // Toxicity falls by one in each of the two seasons, from 5 to 3.
    EXPECT_EQ(player->dandu, 3);
    // The partner's 105 drops to 94 once and the player ends with 10. A drain in the prison season
    // as well would have pushed the partner lower.
    EXPECT_EQ(std::pair(player->yeli, partner->yeli), std::pair(10, 94));
}

TEST_F(monthly_life_test, the_player_is_warned_for_seven_years_before_old_age_comes) {
    // With an event marked as running, the one for old age stays in the list, where contains_event
    // can find it.
    event_entity::is_eventing = true;
    player->life = 80;
    player->age = 70;
    while (player->age < 79) player->year_process();
    // Nine years pass from 70 to 79 but only seven lines appear, so the warnings do not begin at
    // once. The event itself waits for the year in which the age reaches the lifespan of 80.
    EXPECT_EQ(screens.log.size(), 7u);
    EXPECT_FALSE(game().em->contains_event(event_id::old_age));
    player->year_process();
    EXPECT_TRUE(game().em->contains_event(event_id::old_age));
}

}  // namespace
}  // namespace qingya
