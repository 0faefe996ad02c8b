/*
 * Drives the arena's battle clock by hand and checks who acts when, what slows a combatant, and
 * what ends a battle and what it costs. A test opens a battle from two lists of combatants, and
 * hero and foe are the first of each. From there it either runs frames, so that gauges fill and
 * the clock counts, or calls runing on a block to give that combatant its turn at once. Anything a
 * battle takes from the outside, such as the place or worn gear, has to be set before open.
 */
#include "arena.hpp"
#include "combat/fight_targets.hpp"
#include "core/ids/buff.hpp"
#include "core/ids/event.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/place.hpp"
#include "core/ids/skill.hpp"
#include "world/area_scan_map.hpp"

namespace qingya {
namespace {

using turns = arena;

TEST_F(turns, equal_gauges_fill_in_two_seconds_and_act_one_step_apart) {
    open({fighter()}, {fighter()});
    // The gauges need two seconds, so 1.96 stop just short and nobody has acted yet.
    frames().run_for(1.96f);
    EXPECT_EQ(hero->run_timer, 0);
    while (hero->run_timer == 0) frames().run_frame();
    // Two seconds are about 100 steps of ac_timer, 0.02 seconds each, which leaves two steps of
    // slack. The foe's gauge is just as full, but its turn has to wait for a later step.
    EXPECT_LE(battle().ac_timer, 102);
    EXPECT_EQ(foe->run_timer, 0);
    frames().run_for(0.04f);
    EXPECT_EQ(foe->run_timer, 1);
}

TEST_F(turns, the_speed_outlasts_a_turn_and_a_pause_stops_the_clock) {
    open({fighter()}, {fighter()});
    battle().toggle_speed();
    // A turn is taken after the speed is switched on, to show that it does not switch it off
    // again. The 0.2 seconds then make 20 steps, twice the ordinary 10.
    hero->block->runing();
    frames().run_for(0.2f);
    EXPECT_EQ(battle().ac_timer, 20);
    battle().toggle_pause();
    frames().run_for(0.2f);
    EXPECT_EQ(battle().ac_timer, 20);
}

TEST_F(turns, a_stun_costs_exactly_one_turn) {
    open({fighter({skill_ids::basic_body_attack})}, {fighter()});
    hero->add_buff(lines, fight_buff_id::stun, foe, 1);
    // The first turn is used up by the stun and the foe keeps its 1000 points; the second one
    // strikes.
    hero->block->runing();
    EXPECT_EQ(foe->hp, 1000);
    hero->block->runing();
    EXPECT_LT(foe->hp, 1000);
}

TEST_F(turns, a_combatant_killed_as_its_turn_starts_does_nothing) {
    open({fighter({skill_ids::web_drain})},
         {fighter({skill_ids::basic_body_attack, skill_ids::shadow_burst}), fighter()});
    foe->add_buff_10(hero, lines);
    // With 50 points left, what add_buff_10 put on the foe is enough to kill it as its turn
    // starts. The second enemy keeps the side from being empty, so the battle has to go on, and
    // is_runing must be cleared although the turn was cut short.
    foe->hp = 50;
    foe->block->runing();
    EXPECT_EQ(battle().enemys.size(), 1u);
    EXPECT_EQ(hero->hp, 1000);
    EXPECT_FALSE(battle().is_runing);
}

TEST_F(turns, a_broken_skill_is_reported_and_the_battle_goes_on) {
    open({fighter({skill_ids::basic_body_attack})}, {fighter()});
    // The effect is replaced by one the skill fails on. The turn has to catch that, report it
    // once, write its usual line instead and leave the time scale at 1.
    hero->skill_list.front()->models = {"0=0=0"};
    EXPECT_EQ(errors_of([&] { hero->block->runing(); }).size(), 1u);
    EXPECT_TRUE(battle_logged("在观察形势"));
    EXPECT_EQ(frames().time_scale, 1);
}

TEST_F(turns, the_log_is_cut_at_the_start_of_a_line) {
    open({fighter()}, {fighter()});
    // With its line break a line is five characters, so 1001 lines make 5005 and pass the limit of
    // 5000. The 3995 that remain are 799 whole lines; a cut within a line would not leave 甲 in
    // front.
    for (int line = 0; line < 1001; ++line) battle().update_fight_info("甲乙丙丁");
    battle().fight_info_length_check(5000);
    EXPECT_EQ(text::length(battle().fight_info.get_string()), 3995);
    EXPECT_TRUE(battle().fight_info.get_string().starts_with("甲"));
}

TEST_F(turns, a_realm_counts_the_turns_of_its_opener_from_the_one_it_was_opened_in) {
    open({fighter()}, {fighter()});
    battle().change_place(fight_place_type::taohuaxi, hero, true);
    battle().player_place.during = 3;
    // Without a mana cost the duration alone decides when the realm ends.
    battle().player_place.cost_mp = 0;
    // The foe's turn comes in between and must not use up one of the opener's three.
    foe->block->runing();
    for (int turn = 1; turn <= 3; ++turn) {
        EXPECT_EQ(hero->place().type, fight_place_type::taohuaxi) << "before turn " << turn;
        hero->block->runing();
    }
    EXPECT_EQ(hero->place().type, fight_place_type::none);
    EXPECT_TRUE(battle_logged("持续时间到了"));
}

TEST_F(turns, a_drinking_method_pours_one_stack_every_second_turn) {
    const ref<character> drinker = fighter();
    follow(drinker, method_id::huanghu, 3);
    open({drinker}, {fighter()});
    for (int turn = 1; turn <= 5; ++turn) {
        hero->block->runing();
        // The division drops the remainder, so turns 1 to 5 expect 0, 1, 1, 2 and 2 stacks.
        EXPECT_EQ(hero->stacks(fight_buff_id::drunk), turn / 2) << "after turn " << turn;
    }
}

TEST_F(turns, the_wild_wind_valley_slows_only_weak_bodies) {
    // The battle takes its realm from the current place while it opens, so the place is set first.
    game().now_place = place_id::windy_valley;
    open({fighter()}, {fight_tool::creat_a_enemy("力士", element::strength, 3000, {}, race::man)});
    EXPECT_EQ(battle().player_place.type, fight_place_type::kuangfengshangu);
    EXPECT_EQ(battle().enemy_place.type, fight_place_type::kuangfengshangu);
    // A larger gauge takes longer to fill, so a factor of 1.2 means slower turns. The foe with its
    // 3000 strength is spared.
    EXPECT_FLOAT_EQ(hero->gauge_max(), battle().ordinary_speed * 1.2f);
    EXPECT_FLOAT_EQ(foe->gauge_max(), battle().ordinary_speed);
}

TEST_F(turns, a_silk_cocoon_spins_a_cave_that_slows_all_but_its_spiders) {
    const ref<character> weaver = fighter();
    weaver->fabao = give(weaver, item_type::fabao, fabao_id::silk_cocoon);
    const ref<character> dweller =
        fight_tool::creat_a_enemy("洞蛛", element::poison, 100, {skill_ids::cave_dweller}, race::poison_spider_sprite);
    open({weaver}, {dweller, fighter()});
    const float usual = battle().ordinary_speed;
    EXPECT_EQ(hero->place().type, fight_place_type::zhizhudong);
    EXPECT_EQ(hero->place().origon, hero);
    // The foe's side has no realm of its own; the factors below reach it from the hero's.
    EXPECT_EQ(foe->place().type, fight_place_type::none);
    EXPECT_FLOAT_EQ(hero->gauge_max(), usual * 1.05f);
    EXPECT_FLOAT_EQ(foe->gauge_max(), usual * 0.93f);
    // The second enemy is no spider and is slowed like the hero, so the factor goes by the
    // combatant and not by the side.
    EXPECT_FLOAT_EQ(battle().enemys[1]->fc->gauge_max(), usual * 1.05f);

    // Going back to the base realm has to undo the factors on the blocks of both sides, the faster
    // 0.93 as well as the slower 1.05.
    battle().change_place(battle().base_type, nullptr, true);
    for (const ref<fight_block>& tile : fight_tool::get_all_fight_blocks()) EXPECT_FLOAT_EQ(tile->gauge_max, usual);
}

TEST_F(turns, the_sect_sword_comes_to_its_master_from_a_partner_unless_the_master_carries_one) {
    const ref<character> partner = fighter();
    game().partners = {partner};
    const ref<item> partners_sword = give(partner, item_type::weapon, weapon_id::guichen_sword);
    partner->weapon = partners_sword;
    const ref<character> master = fighter();
    master->add_buff(buff_id::sword_master);

    const ref<item> own_sword = give(master, item_type::weapon, weapon_id::guichen_sword);
    open({master}, {fighter()});
    EXPECT_EQ(master->weapon, own_sword);
    EXPECT_EQ(partner->weapon, partners_sword);

    // The sword leaves both the bag and the hand, so that the next battle finds none on the master
    // and has to turn to the partner.
    master->this_bag->remove_entry(own_sword);
    master->weapon = nullptr;
    battle().end_battle(battle_result::fled);
    open({master}, {fighter()});
    ASSERT_TRUE(master->wields(weapon_id::guichen_sword));
    // The sword moves instead of being doubled: the master wields the very entry in his bag, and
    // the partner keeps it neither in hand nor in his bag.
    EXPECT_EQ(master->this_bag->get_item(item_type::weapon, weapon_id::guichen_sword), master->weapon);
    EXPECT_FALSE(partner->weapon);
    EXPECT_FALSE(partner->this_bag->get_item(item_type::weapon, weapon_id::guichen_sword));
}

using battle_end = arena;

TEST_F(battle_end, poison_alone_ends_a_battle_which_then_costs_action_points) {
    open({fighter()}, {fighter()});
    // Without speed neither side gets a turn, which leaves the poison as the sole source of
    // damage.
    hero->speed = foe->speed = 0;
    const int points = game().now_ac_point;
    foe->add_poison_buff(hero, 150, lines);
    // The two doses add up to 400 a second. Two ticks within 2.5 seconds take 1000 down to 200,
    // and the third one kills.
    foe->add_poison_buff(hero, 250, lines);
    frames().run_for(2.5f);
    EXPECT_EQ(foe->hp, 200);
    frames().run_for(1);
    EXPECT_FALSE(battle().is_open());
    EXPECT_THAT(screens.calls, testing::Contains("close_battle"));
    EXPECT_EQ(game().now_ac_point, points - 6);
}

TEST_F(battle_end, an_exploration_owes_double_instead_of_paying) {
    // The debt is kept on the scan map, so there has to be one before the battle ends.
    game().now_area_scan_map = make_ref<area_scan_map>();
    const int points = game().now_ac_point;
    open({fighter()}, {fighter()}, event_id::exploration_fight);
    battle().end_battle(battle_result::fled);
    EXPECT_EQ(game().now_area_scan_map->ac_point, 10);
    EXPECT_EQ(game().now_ac_point, points);
}

}  // namespace
}  // namespace qingya
