/*
 * Checks how cultivation grows and what limits it: element amounts pass through bonuses and method
 * effects, are cut at the cap of the current realm, and open further content when a realm is
 * reached. Most cases drive change_power or change_power_rank and then read the element fields, so
 * the expected numbers depend on the talents, insights, method and realm set just before. Where
 * chance decides, luck is pushed to an extreme to fix the outcome. Many tests continue from the
 * state that their earlier steps left, so the order of the calls matters.
 */
#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/data_keys.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/talent.hpp"
#include "core/ids/task.hpp"
#include "core/ids/wudao.hpp"
#include "core/item.hpp"
#include "core/power_rank.hpp"
#include "support/game_test.hpp"
#include "support/people.hpp"
#include "world/good.hpp"
#include "world/place_entity.hpp"
#include "world/task_manager.hpp"

namespace qingya {
namespace {

using ::testing::HasSubstr;
using cultivation_test = game_test;

TEST_F(cultivation_test, the_main_element_is_the_largest_unless_gold_and_wood_blend) {
    // Gold and wood blend only when both are large enough and close enough: 3 and 3 give poison,
    // but 2 and 2 stay gold, and so do 9 and 3. The last two rows fix the tie: fire wins over
    // strength at 5 to 5 and loses at 5 to 6.
    const struct {
        float gold, wood, fire, strength;
        element expected;
    } cases[] = {
        {3, 3, 0, 0, element::poison}, {4, 3, 1, 0, element::plague}, {2, 2, 0, 0, element::gold},
        {9, 3, 0, 0, element::gold},   {1, 0, 5, 5, element::fire},   {1, 0, 5, 6, element::strength},
    };
    for (const auto& [gold, wood, fire, strength, expected] : cases) {
        player->gold = gold;
        player->wood = wood;
        player->fire = fire;
        player->strength = strength;
        EXPECT_EQ(player->main_element(), expected) << gold << " " << wood << " " << fire << " " << strength;
    }
    // The last row left fire at 5 and strength at 6, so water can only come from the roots, which
    // outweigh the amounts.
    player->talents = {talent_id::ground_root, talent_id::water_root};
    EXPECT_EQ(player->main_element(), element::water);
}

TEST_F(cultivation_test, bonuses_multiply_gains_but_not_losses) {
    player->talents = {talent_id::fire_root, talent_id::five_elements};
    player->wudao[wudao_id::qi_gain] = 4;
    const float hp_before = player->max_hp;
    player->change_power(100, element::fire);
    // The three bonuses multiply each other instead of adding up: 100 becomes about 132.8, where a
    // sum of the percentages would give 130.
    EXPECT_NEAR(player->fire, 100 * 1.15f * 1.05f * 1.1f, 0.001f);
    EXPECT_GT(player->max_hp, hp_before);
    // A loss is applied bare, and an element may fall below zero.
    player->change_power(-10, element::water);
    EXPECT_EQ(player->water, -10);
}

TEST_F(cultivation_test, the_first_method_converts_no_more_strength_than_there_is) {
    character_tool::set_base_skill_system(player, method_id::basic_qi, 5);
    // Only 2 strength is there to convert, so water gains 10 + 2 and strength stops at zero
    // instead of going negative.
    player->strength = 2;
    player->change_power(10, element::water);
    EXPECT_EQ(player->water, 12);
    EXPECT_EQ(player->strength, 0);
}

TEST_F(cultivation_test, an_insight_keeps_the_surplus_for_the_next_realm) {
    player->wudao[wudao_id::stored_cultivation] = 1;
    // The cap is 200, so 50 of the 250 goes into the reserve.
    player->change_power(250, element::fire);
    EXPECT_EQ(player->fire, 200);
    // Already at the cap, this gain is only reported. It does not join the reserve, or the total
    // after the advance would be 280 and not 250.
    player->change_power(30, element::fire);
    EXPECT_TRUE(screens.logged("的元炁已经达到极限"));

    // The higher realm makes room, and the reserve is paid out once and cleared.
    player->change_power_rank(pr_type::none, 2);
    EXPECT_EQ(player->fire, 250);
    EXPECT_EQ(player->get_data(character_key::held_cultivation), 0);
}

TEST_F(cultivation_test, rounding_never_leaves_a_full_character_short_of_the_cap) {
    // Varied starting amounts give varied shares to cut, which brings out rounding. The lower
    // bound has no tolerance, since a total a hair under 200 would not count as full; only the
    // upper side may be off by 0.001.
    for (int trial = 0; trial < 200; ++trial) {
        player->set_power(element::water, 50 + 100 * rng::value());
        player->change_power(500, element::poison);
        ASSERT_GE(player->get_power(), 200);
        ASSERT_NEAR(player->get_power(), 200, 0.001f);
    }
}

TEST_F(cultivation_test, an_excess_is_cut_back_even_under_a_method_that_adds_to_every_change) {
    player->change_power_rank(pr_type::jianyi, 1);
    character_tool::set_base_skill_system(player, method_id::flying_sword, 6);
    // Starting above the cap forces a cut. Were the method's addition applied to the cut as well,
    // strength would not land exactly on 200.
    player->strength = 200.5f;
    player->change_power(1, element::strength);
    EXPECT_EQ(player->strength, 200);
}

TEST_F(cultivation_test, others_break_through_at_the_cap_but_never_past_the_sixth_realm) {
    const auto c = add_plain_npc();
    c->change_power_rank(pr_type::none, 5);
    c->change_team(team_type::yaocang);
    c->change_power_rank(pr_type::yaocang, 6);
    character_tool::set_base_skill_system(c, method_id::basic_body, 6);
    // Far above any cap, so that each later change_power call is a fresh occasion to break
    // through.
    c->strength = 100000;

    // Luck this low makes the attempt fail, and the failure leaves 0.1 behind in tupo_jilei.
    c->lucky = -1000;
    c->change_power(1, element::none);
    EXPECT_THAT(c->near_list.back(), HasSubstr("可惜失败了"));
    EXPECT_FLOAT_EQ(c->get_data("tupo_jilei"), 0.1f);
    EXPECT_TRUE(c->this_bag->contains_item(item_type::fulu, fulu_id::river, 1, item_rank::orange));

    c->lucky = 1000;
    // The first call succeeds and the other two must do nothing. The log then holds two entries,
    // one failure and one success, and all ranks stay at 6.
    for (int i = 0; i < 3; ++i) c->change_power(1, element::none);
    EXPECT_EQ(c->near_list.size(), 2u);
    EXPECT_EQ(c->find_power_rank(pr_type::none)->rank, 6);
    EXPECT_EQ(c->find_power_rank(pr_type::yaocang)->rank, 6);
    EXPECT_EQ(c->find_now_skill_system()->level, 6);
}

TEST_F(cultivation_test, sword_intent_takes_its_toll_and_stops_at_the_cap) {
    player->change_power_rank(pr_type::jianyi, 1);
    const auto track = player->get_power_rank(pr_type::jianyi);
    track->change_jianyi(9.5f);
    EXPECT_EQ(player->strength, 0);
    // The total goes from 9.5 to 10.5, and this step costs 3 strength although the larger one
    // before it cost nothing. The toll is taken even when strength is zero.
    track->change_jianyi(1);
    EXPECT_EQ(player->strength, -3);
    EXPECT_EQ(track->temp, 1);

    player->strength = 100;
    player->talents = {talent_id::sword_bones};
    // Overshoots on purpose: the value stops at 200, while the toll here is 30 strength.
    track->change_jianyi(300);
    EXPECT_EQ(track->value, 200);
    EXPECT_EQ(player->strength, 70);
}

TEST_F(cultivation_test, every_track_near_the_top_speeds_up_cultivation) {
    EXPECT_EQ(player->process_xiulian(100), 110);
    player->change_power_rank(pr_type::none, 3);
    player->change_power_rank(pr_type::jianyi, 2);
    EXPECT_EQ(player->process_xiulian(100), 115);
}

TEST_F(cultivation_test, the_toad_errand_is_offered_at_the_third_sword_realm_only) {
    player->change_team(team_type::jianyi);
    const auto elder = character_tool::find_character_by_id(npc_id::sword_elder);
    player->change_power_rank(pr_type::jianyi, 3);
    // The same realm is set twice to show that the errand is not offered a second time.
    player->change_power_rank(pr_type::jianyi, 3);
    EXPECT_EQ(elder->jiaohu_pool.size(), 1u);
    EXPECT_TRUE(game().tam->contains(task_id::hear_of_toad_demon));

    // Moving on withdraws both the elder's offer and the task itself.
    player->change_power_rank(pr_type::jianyi, 4);
    EXPECT_TRUE(elder->jiaohu_pool.empty());
    EXPECT_FALSE(game().tam->contains(task_id::hear_of_toad_demon));

    // With the elder gone, a change of realm has nobody to update and must still go through.
    character_tool::remove_npc(npc_id::sword_elder);
    EXPECT_NO_THROW(player->change_power_rank(pr_type::jianyi, 5));
}

TEST_F(cultivation_test, a_sprite_learns_the_skills_that_its_power_has_reached) {
    player->this_race = race::poison_spider_sprite;
    player->add_skill_ladder(player->this_race);
    player->change_power(99, element::wood);
    EXPECT_TRUE(contains(player->skill_library, skill_ids::venom_fang));
    EXPECT_FALSE(contains(player->skill_library, skill_ids::spider_step));
    // Brings wood from 99 to exactly 100, so the threshold itself already counts as reached.
    player->change_power(1, element::wood);
    EXPECT_TRUE(contains(player->skill_library, skill_ids::spider_step));
}

TEST_F(cultivation_test, each_first_realm_opens_its_story) {
    player->talents = {talent_id::water_root};
    const auto maps = game().map_store.size();
    // The player's own field is the loop counter, so each first_tupo call finds the realm it is
    // meant to open, from 2 up to 6 in order.
    for (player->temp_max_rank = 2; player->temp_max_rank <= 6; ++player->temp_max_rank) player->first_tupo();

    ASSERT_EQ(game().map_store.size(), maps + 2);
    EXPECT_EQ(game().map_store.back()->value0, place_id::haunted_wilds);
    const auto& notices = game().place_entitys.at(place_id::shanhai_office)->ac_list;
    // Comparing two truth values for inequality demands that exactly one of the notices is posted,
    // whichever it is.
    EXPECT_NE(ac_event::contains(notices, event_id::urgent_notice),
              ac_event::contains(notices, event_id::hunting_notice));
    EXPECT_TRUE(contains(player->skill_library, skill_ids::water_mastery));
    EXPECT_FALSE(contains(player->skill_library, skill_ids::fire_mastery));
}

}  // namespace
}  // namespace qingya
