/*
 * Checks the rules kept by the global game state: spending action points and the months this
 * costs, the auction, chance encounters, the boat, letters left by acquaintances, and the order of
 * the event queue. Spending is the hub of the first half, since one call to remove_ac_point can
 * pass months, set off talents and buffs, and train the body. The second half looks at what may
 * enter the queue, at which end, and how a bad entry is passed over.
 */
#include "core/buff.hpp"
#include "core/character_tool.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/event.hpp"
#include "core/ids/method.hpp"
#include "core/ids/place.hpp"
#include "core/ids/talent.hpp"
#include "core/ids/task.hpp"
#include "support/queue_test.hpp"
#include "world/map_tool.hpp"

namespace qingya {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using game_state = queue_test;

TEST_F(game_state, only_an_overdraft_passes_months_and_the_debt_is_carried) {
    // Spends the full budget of 240 to the last point, which is not yet an overdraft, so the month
    // stays.
    game().remove_ac_point(240);
    EXPECT_EQ(game().tm->now_month, 1);
    game().remove_ac_point(500);
    EXPECT_EQ(game().tm->now_month, 4);
    // 500 points are owed with nothing left. Three new months bring 3 * 240 = 720, which leaves
    // 220 and moves the calendar from month 1 to month 4.
    EXPECT_EQ(game().now_ac_point, 220);

    // A new month sets the points back to 240 rather than adding to the 220 left, which would give
    // 460.
    game().tm->run_time();
    EXPECT_EQ(game().now_ac_point, 240) << "unspent points are lost";
}

TEST_F(game_state, faction_duties_shrink_the_budget_and_then_cost_cultivation) {
    player->change_organization(organization_type::danchen);
    EXPECT_EQ(game().get_max_ac_point().points, 180);
    // The duties take 240 - 180 = 60 points. Out of 100 that would leave 40, yet the month still
    // grants 60, and the 20 points of difference are charged as cultivation.
    game().max_ac_point = 100;
    game().tm->run_time();
    EXPECT_EQ(game().now_ac_point, 60);
    EXPECT_TRUE(screens.logged("(修为-20)"));
}

TEST_F(game_state, spending_sets_off_talents_and_wine) {
    player->talents.push_back(talent_id::fitness_fanatic);
    const float strength = player->strength;
    // Nine points leave the strength untouched, while the ten that follow raise it.
    game().remove_ac_point(9);
    EXPECT_EQ(player->strength, strength);
    game().remove_ac_point(10);
    EXPECT_GT(player->strength, strength);

    player->add_buff(buff_id::taochan_wine, 9);
    game().remove_ac_point(25);
    EXPECT_FALSE(player->contains_buff(buff_id::drunk));
    // The buff's value0 decides here: the same spend of 25 points that left the player sober now
    // makes him drunk.
    player->find_buff(buff_id::taochan_wine)->value0 = 8;
    game().remove_ac_point(25);
    EXPECT_TRUE(screens.logged("醉意+2"));
}

TEST_F(game_state, spending_nothing_is_no_action_and_only_an_action_tempts_the_restriction) {
    player->add_buff(buff_id::dao_restriction, 5, 0);
    for (int i = 0; i < 40; ++i) game().remove_ac_point(0);
    EXPECT_EQ(game().now_ac_point, 240);
    EXPECT_FALSE(game().em->contains_event(event_id::death));
    // The restriction strikes by chance, so it gets forty tries. Single points keep the sum at 40,
    // well inside the budget, and no month passes in between.
    for (int i = 0; i < 40; ++i) game().remove_ac_point(1);
    EXPECT_TRUE(game().em->contains_event(event_id::death));
    EXPECT_EQ(event_entity::dead_info, "大道禁制");
}

TEST_F(game_state, the_body_method_rewards_every_point_spent_from_its_second_level) {
    // The gain for 60 points corresponds to 0, 0.05, 0.075 and 0.1 a point. Four rounds of 60 use
    // up exactly the 240 of one month, so no new month interferes with the strength measured.
    for (const auto& [level, gain] : {std::pair(1, 0.f), std::pair(3, 3.f), std::pair(4, 4.5f), std::pair(6, 6.f)}) {
        SCOPED_TRACE(level);
        character_tool::set_base_skill_system(player, method_id::basic_body, level);
        const float strength = player->strength;
        game().remove_ac_point(60);
        EXPECT_FLOAT_EQ(player->strength - strength, gain);
    }
}

TEST_F(game_state, the_auction_opens_each_season_once_per_place) {
    const auto open_in = [](int month) {
        game().tm->now_month = month;
        return game().can_enter_paimai();
    };
    EXPECT_FALSE(open_in(2));
    EXPECT_TRUE(open_in(3));
    // A visit is remembered as a pair of place and month. Month 3 at this place is then refused,
    // whereas month 6 makes a different pair and opens again.
    game().near_paimai = doubles(static_cast<float>(game().now_place), 3);
    EXPECT_FALSE(open_in(3));
    EXPECT_TRUE(open_in(6));
}

TEST_F(game_state, every_encounter_is_met_once_and_then_nothing_is_found) {
    // Copied before the draws begin, so the expectation does not depend on what drawing does to
    // the pool. The patrol is expected on top of it.
    auto expected = game().all_random_event_pool;
    expected.push_back(event_id::capital_patrol);
    while (game().check_have_random_event()) game().get_random_event();
    EXPECT_THAT(queued(), testing::UnorderedElementsAreArray(expected));

    game().tam->add_task(task_id::seek_encounter);
    // With nothing left to draw, the search ends in a text, and the task of seeking an encounter
    // still counts as done.
    game().get_random_event();
    EXPECT_THAT(queued_texts(), ElementsAre(HasSubstr("没有发现什么奇遇")));
    EXPECT_TRUE(game().tam->contains_old_task(task_id::seek_encounter));
}

TEST_F(game_state, boat_damage_is_cut_at_each_step_and_a_wreck_loses_the_boat) {
    player->talents.push_back(talent_id::sailor);
    game().boat_id = 2;
    game().boat_life = 44;
    game().cost_boat_life(20);
    // The cost of 20 takes 22 from the boat, so 44 lasts for exactly two calls; arriving at zero
    // already counts as a wreck.
    EXPECT_EQ(game().boat_life, 22);
    game().cost_boat_life(20);
    EXPECT_EQ(game().boat_id, data_manager::no_boat);
}

TEST_F(game_state, nobody_writes_from_a_place_that_is_gone) {
    const auto writer = character_tool::creat_base_npc("沈砚", gender::male, game().get_a_npc_index());
    add_unique(game().npcs, writer);
    writer->place = place_id::sword_villa;
    // The second id belongs to nobody created in this test, so the list also holds a correspondent
    // who may not be found.
    game().zhiyuan = {writer->id, writer->id + 1};
    const auto collect_letters = [] {
        for (int month = 0; month < 50; ++month) game().liuyan_process();
        // Hands the letters over and leaves the list empty, so the second collection cannot find
        // letters from the first.
        return std::exchange(game().zhiyuan_liuyan, {});
    };
    EXPECT_THAT(collect_letters().at(0).second, testing::StartsWith("初元二十五年正月留言\n春暖花开"));

    map_tool::remove_place(place_id::sword_villa);
    // Set again after the removal, so that he stands in a vanished place whatever the removal did
    // with the people there.
    writer->place = place_id::sword_villa;
    EXPECT_THAT(collect_letters(), IsEmpty());
}

TEST_F(game_state, a_batch_goes_ahead_of_the_queue_in_its_own_order) {
    game().em->add_event(5);
    game().em->add_temp_event("末");
    // The flag says how to read the string: true means an event id in digits, false a free text
    // followed by its author. The authors stay in step with the texts, so the empty one at the end
    // belongs to 末, which was queued before the batch.
    game().em->insert_array_event({{true, "12", ""}, {false, "甲", "张"}, {false, "乙", ""}, {true, "13", ""}});
    EXPECT_THAT(queued(), ElementsAre(12, -1, -1, 13, 5, -1));
    EXPECT_THAT(queued_texts(), ElementsAre("甲", "乙", "末"));
    EXPECT_THAT(game().em->temp_event_author, ElementsAre("张", "", ""));
}

TEST_F(game_state, only_prison_and_death_reach_a_prisoner) {
    game().is_zuolao = true;
    for (const int id : {event_id::rest, event_id::prison_month, event_id::death, event_id::old_age}) {
        game().em->add_event(id);
    }
    // An ordinary text is turned away from a prisoner like the rest event above; zuolao_ite is the
    // way in for prison texts and puts them at the front.
    game().em->insert_temp_event("拦下");
    game().em->zuolao_ite("狱中");
    EXPECT_THAT(queued(), ElementsAre(-1, event_id::prison_month, event_id::death, event_id::old_age));
    EXPECT_THAT(queued_texts(), ElementsAre("狱中"));
}

TEST_F(game_state, an_unknown_event_is_reported_and_the_queue_goes_on) {
    game().em->add_event(99999);
    // The free text marker is no event in its own right: adding it bare is reported as an error
    // and leaves the queue as it was.
    EXPECT_THAT(errors_of([] { game().em->add_event(event_manager::free_text); }), SizeIs(1));
    game().em->add_temp_event("下一条");
    event_entity::is_eventing = false;
    EXPECT_THAT(errors_of([] { game().em->creat_event(); }), ElementsAre(HasSubstr("99999")));
    // The unknown id is dropped with a report that names it, and the same call goes on to show the
    // next entry.
    EXPECT_EQ(event_entity::current()->this_event.info, "下一条");
}

}  // namespace
}  // namespace qingya
