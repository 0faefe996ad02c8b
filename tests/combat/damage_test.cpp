/*
 * Checks the arithmetic of single hits and of statuses on small, hand-made fighters. Each test
 * shapes its characters with skills, methods and gear, calls open to put them into battle, and
 * from then on adjusts hero and foe, the fighting forms of the two. A call to hit returns the
 * damage dealt, which is compared with a sum worked out by hand, and the state left on both sides
 * is checked after it. The hits within one test build on each other, so their order matters. Two
 * aliases of the same fixture keep damage and statuses apart as test suites.
 */
#include <climits>
#include <cmath>

#include "arena.hpp"
#include "core/ids/event.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/skill.hpp"

namespace qingya {
namespace {

using damage = arena;

TEST_F(damage, a_qi_hit_crosses_all_three_stages_in_order) {
    const ref<character> attacker = fighter({skill_ids::scent_of_blood}, element::water);
    // Ten above the limit, which brings in the 0.9 for pills in the sum below.
    attacker->dandu = attacker->max_dandu() + 10;
    const ref<character> defender = fighter({skill_ids::golden_scales, skill_ids::mud_armour}, element::gold);
    defender->zhuangbei = give(defender, item_type::zhuangbei, zhuangbei_id::silk_vest);
    open({attacker}, {defender});
    hero->add_buff(lines, fight_buff_id::qi_burst, hero, 9, 1);
    foe->add_buff_12(foe, 5, lines);
    foe->hp = 800;
    foe->magic_defence = 80;
    foe->gangqi = 30;

    pain_info fire(500, element::fire, skill::get_skill_by_id(skill_ids::fire_technique));
    // A quarter of the defence is ignored: 80 x 0.75 leaves the 60 that is subtracted below.
    fire.remove_defence = 0.25f;
    fire.crit_pro = 1;
    fire.extra_pain = 7;
    // Dealt: 500 x 1.3 (burst) x 0.6 (not its element) x 0.9 (pills) + 20 (scent) = 371.
    // Taken: (371 x 1.5 (fire on gold) - 60) x 0.7 (scales) x 0.93 (mud) - 20 (vest) = 303.2215, less 10% (trickle).
    // Landed: 272.89935 x 2 (critical) + 7 - 30 (shield).
    EXPECT_NEAR(hit(fire), 522.7987, 0.01);
    // The 800 set above less 522.7987.
    EXPECT_NEAR(foe->hp, 277.2013, 0.01);
    // The tenth held back from 303.2215 is not lost but kept in the status.
    EXPECT_NEAR(foe->find_buff(fight_buff_id::trickle)->value1, 30.32215, 0.01);
    // The burst was given for 9, yet one hit uses it up.
    EXPECT_FALSE(hero->find_buff(fight_buff_id::qi_burst));
}

TEST_F(damage, a_body_hit_takes_points_off_before_shares_and_scales_with_the_difficulty) {
    const ref<character> attacker = fighter();
    follow(attacker, method_id::basic_body, 1);
    attacker->weapon = give(attacker, item_type::weapon, weapon_id::sabre);
    attacker->weapon->set_data("pain_xishu", 0.25f);
    const ref<character> defender =
        fighter({skill_ids::weapon_proof_hide, skill_ids::thick_hide, skill_ids::turtle_shell});
    defender->zhuangbei = give(defender, item_type::zhuangbei, zhuangbei_id::iron_armour);
    game().setting->hard = world_setting::game_hard::hardest;
    open({attacker}, {defender});
    foe->strength_defence = 80;

    pain_info cut(400, element::strength);
    cut.pain_type = {skill_class::dao};
    // (400 x 1.1 (method) x 1.25 (sabre) - 80 - 50 (shell) - 20 (hide)) x 0.92 (against weapons) x 0.8 (armour).
    EXPECT_NEAR(hit(cut), 294.4, 0.01);
    // On the hardest setting the foe loses half of what hit returns, 147.2 of 294.4, so the
    // returned value does not show the scaling.
    EXPECT_NEAR(foe->hp, 1000 - 147.2, 0.01);
}

TEST_F(damage, true_damage_is_never_lowered_and_status_damage_never_dodged) {
    open({fighter({}, element::water)}, {fighter()});
    foe->magic_defence = 5000;
    pain_info blow(100, element::fire, skill::get_skill_by_id(skill_ids::fire_technique));
    EXPECT_FLOAT_EQ(hit(blow), 0.1f);
    // Defence alone takes 100 - 5000 below zero. A second negative factor could turn that into a
    // large positive hit, so the result has to stay at the floor of 0.1.
    foe->magic_remove = {-3};
    EXPECT_FLOAT_EQ(hit(blow), 0.1f) << "two minus signs make no plus";
    blow.is_true = true;
    // A true hit also escapes the 0.6 for a foreign element that the same pairing of water and
    // fire suffers in the first test.
    EXPECT_EQ(hit(blow), 100);

    // A certain dodge stops even true damage. Changing the type to buff is what lets the same blow
    // through.
    foe->miss_values = {1};
    EXPECT_EQ(hit(blow), 0);
    blow.type = pain_type::buff;
    EXPECT_EQ(hit(blow), 100);
}

TEST_F(damage, revivals_come_before_death_and_death_comes_once) {
    open({fighter({skill_ids::bloodthirst})}, {fighter({skill_ids::second_life, skill_ids::nirvana})});
    hit({5000, element::strength});
    // The first deadly hit ends at full hit points, the second at 900. Neither revival may pay the
    // killer, so the attack is still 100 afterwards.
    EXPECT_EQ(foe->hp, 1000);
    hit({1000, element::strength});
    EXPECT_EQ(foe->hp, 900);
    EXPECT_TRUE(foe->base_character->buffs.empty());
    EXPECT_EQ(hero->strength_attack, 100);

    // One more than the 900 left, with no revival remaining. Later hits and healing must not touch
    // the dead, or the reward of 20 could be paid again.
    hit({901, element::strength});
    EXPECT_TRUE(foe->is_dead());
    EXPECT_EQ(hit({50, element::strength}), 0);
    EXPECT_EQ(foe->recovery_hp_process(50), 0);
    EXPECT_EQ(foe->hp, 0);
    EXPECT_EQ(hero->strength_attack, 120) << "one kill, one reward";
}

TEST_F(damage, plague_gathers_instead_of_wounding_and_weakens_by_nine_steps_at_most) {
    open({fighter({skill_ids::sea_plague})}, {fighter()});
    hero->e = element::plague;
    hit({450, element::plague});
    // Two steps of 10 are gone from 100. The next hit would be worth far more than nine, but the
    // attack stops at 10.
    EXPECT_NEAR(foe->magic_attack, 80, 0.001);
    hit({5000, element::plague});
    EXPECT_NEAR(foe->magic_attack, 10, 0.001);
    EXPECT_EQ(foe->hp, 1000);
    // The gathered plague left the hit points at 1000 until now; it kills when the round ends.
    foe->process_buff_end_round();
    EXPECT_TRUE(foe->is_dead());
}

TEST_F(damage, the_deep_sea_beast_inks_for_the_wounds_of_its_turn_and_changes_skill_when_nearly_dead) {
    open({fighter()}, {fighter({skill_ids::ink_tide, skill_ids::ink_spray})}, event_id::deep_sea_beast);
    // Clears any ink present from the start, so that the count below comes from this turn alone.
    hero->remove_buff(fight_buff_id::ink);
    hit({640, element::strength});
    // The 640 fall before the turn begins and the 150 within it, so just the latter may count
    // towards the ink.
    foe->process_skill_start_round();
    hit({150, element::strength});
    foe->round_end(lines);
    EXPECT_EQ(hero->stacks(fight_buff_id::ink), 2);
    EXPECT_TRUE(foe->contains_skill(skill_ids::ink_tide));

    // On 1000 hit points the hits so far leave 210, where the old skill is still there. These 20
    // bring it to 190 and the skill is exchanged.
    hit({20, element::strength});
    EXPECT_FALSE(foe->contains_skill(skill_ids::ink_tide));
    EXPECT_TRUE(foe->contains_skill(skill_ids::death_throes));
}

TEST_F(damage, the_abyss_plate_eats_only_herbs_of_the_hits_element) {
    const ref<character> owner = fighter();
    owner->fabao = give(owner, item_type::fabao, fabao_id::abyss_plate);
    const ref<item> sword = give(owner, item_type::weapon, weapon_id::iron_sword);
    const ref<item> herb = give(owner, item_type::lingbao, lingbao_id::gold_spirit_stone);
    herb->datas = {{"element0", 10}};
    herb->rank = item_rank::blue;
    open({fighter()}, {owner});
    // Water finds no fitting herb, so nothing is eaten. The first gold hit eats the stone and
    // loses 30; the second finds none left and lands in full.
    EXPECT_EQ(hit({100, element::water}), 100);
    EXPECT_NEAR(hit({100, element::gold}), 70, 0.001);
    EXPECT_EQ(hit({100, element::gold}), 100);
    // The sword lies in the same bag and must not be taken for a herb.
    EXPECT_EQ(sword->num, 1);
}

TEST_F(damage, storm_wings_double_with_speed_without_overflowing) {
    open({fighter()}, {fighter({skill_ids::storm_wings})});
    EXPECT_NEAR(hit({100, element::strength}), 2, 0.001);
    foe->speed *= 1.6f;
    EXPECT_NEAR(hit({100, element::strength}), 3, 0.001);
    // Comes on top of the 1.6. The damage may grow enough to kill but must stay a finite number.
    foe->speed *= 1e6f;
    EXPECT_TRUE(std::isfinite(hit({100, element::strength})));
    EXPECT_TRUE(foe->is_dead());
}

using statuses = arena;

TEST_F(statuses, stack_each_in_its_own_way) {
    const struct {
        int id;
        // The rows show the rules: a weaker 1 leaves 3 as it is, 3 + 2 add up to 5, 15 + 10 stop
        // at 20, 4 + 4 stop at 5, 8 is cut to 5, and a second ink of 7 leaves the first 2.
        float first, second, held;
    } cases[] = {{fight_buff_id::qi_burst, 3, 1, 3},  {fight_buff_id::molten_gold, 3, 2, 5},
                 {fight_buff_id::rugged, 15, 10, 20}, {fight_buff_id::drunk, 4, 4, 5},
                 {fight_buff_id::blazing, 8, 1, 5},   {fight_buff_id::ink, 2, 7, 2}};
    open({fighter()}, {fighter({skill_ids::status_immunity})});
    for (const auto& each : cases) {
        hero->add_buff(lines, each.id, foe, 3, each.first);
        // Far beyond the range of int, where a plain conversion is undefined in C++; the duration
        // has to be held at INT_MAX.
        hero->add_buff(lines, each.id, foe, 1e30f, each.second);
        EXPECT_EQ(hero->buff_value(each.id), each.held) << each.id;
        EXPECT_EQ(hero->find_buff(each.id)->during, INT_MAX);
    }
    foe->add_buff(lines, fight_buff_id::stun, hero, 1);
    foe->add_buff_11(hero, 1, lines);
    // The statuses of the table went to hero, so the foe's list holds nothing but the one from
    // add_buff_11.
    EXPECT_EQ(foe->buff_list.size(), 1u) << "immune to the harmful one only";
}

TEST_F(statuses, poison_is_strengthened_by_the_method_of_its_poisoner_only) {
    const ref<character> victim = fighter();
    follow(victim, method_id::poison_spider, 3);
    open({fighter()}, {victim});
    // Without a poisoner no method can strengthen the poison; the victim's own method must not do
    // so in its place. Ten ticks deal the 100 in total, less a fifth.
    foe->add_buff(lines, fight_buff_id::poison, nullptr, 3, 100);
    for (int tick = 0; tick < 10; ++tick) foe->find_time_buff(fight_buff_id::poison)->run();
    EXPECT_NEAR(foe->hp, 1000 - 100 * 0.8f, 0.01) << "20% less for its own method, nothing more";
}

TEST_F(statuses, weeping_blood_cuts_the_hit_points_and_holds_healing_down) {
    open({fighter({skill_ids::blood_soul_shield})}, {fighter()});
    foe->add_buff(lines, fight_buff_id::weeping_blood, hero, 9, 10);
    foe->add_buff(lines, fight_buff_id::weeping_blood, hero, 9, 20);
    foe->recovery_hp_process(500);
    // The two stacks of 10 and 20 cut 30% of 1000. Healing by 500 may not lift the foe above the
    // remaining 700, and the 300 cut off become the shield of hero.
    EXPECT_NEAR(foe->hp, 700, 0.001);
    EXPECT_NEAR(hero->gangqi, 300, 0.001);
}

}  // namespace
}  // namespace qingya
