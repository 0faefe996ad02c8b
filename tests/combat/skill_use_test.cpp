/*
 * Runs single skills in small battles and compares the damage, statuses, stock and summons with
 * figures worked out by hand. Most tests open a fight, take a skill from craft or from the
 * fighter's list and run it directly, without a menu; the last two let the opponent choose through
 * its own turn. Fighters start with 1000 health and qi and attacks of 100, which is what the
 * expected numbers rest on.
 */
#include <cmath>

#include "arena.hpp"
#include "combat/battle_keys.hpp"
#include "combat/fight_targets.hpp"
#include "combat/fly_sword.hpp"
#include "combat/summoner.hpp"
#include "core/ids/fight_buff.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/skill.hpp"
#include "core/ids/talent.hpp"
#include "core/ids/wudao.hpp"
#include "core/textasset_datas.hpp"

namespace qingya {
namespace {

class skill_in_use : public arena {
protected:
    // A free skill of `hero`. With the id of a scripted skill it runs that script after its effects.
    ref<skill> craft(std::vector<std::string> effects, int id = skill_ids::basic_body_attack) {
        // The id decides which script runs, so it is kept while cost and effects are replaced.
        const ref<skill> made = hero->add_new_skill(id);
        made->mp = 0;
        made->models = std::move(effects);
        return made;
    }
};

// The talisman holds 40 of the 80 the skill costs, so half its force remains: (0.5 + 0.1) x 0.6 x
// 1000 = 360. The power falls to 0 and the hero's own qi is left alone.
TEST_F(skill_in_use, a_weak_talisman_of_another_maker_scales_the_effect) {
    const ref<character> user = fighter();
    user->wudao[wudao_id::strong_talismans] = 2;
    user->change_power_rank(pr_type::yaocang, 4);
    open({user}, {fighter()});
    hero->now_fulu = make_ref<item>();
    hero->now_fulu->datas = {{"use_value", 40}, {"master", 13}};
    const ref<skill> press = craft({"0=0=1=1000=0=4"}, skill_ids::mountain_press);
    press->mp = 80;
    press->run(foe);
    // (half the power + 10% insight) x 60% for another's talisman.
    EXPECT_NEAR(foe->hp, 1000 - 360, 0.01);
    EXPECT_EQ(hero->now_fulu->use_value(), 0);
    EXPECT_EQ(hero->mp, 1000);
}

TEST_F(skill_in_use, a_self_made_ability_shields_its_user_and_strikes_the_weakest_enemy) {
    // The ability takes its effects from this record in the game, so it has to be filled in before
    // the turn.
    game().sprite_creat_shentong = make_ref<skill>();
    game().sprite_creat_shentong->models = {"16=2=0=0.2=1", "0=0=0=1.45=1=5", "4=0=0=1=0=0"};
    open({fighter({skill_ids::self_made_ability})}, {fighter(), fighter()});
    const ref<fight_character> weakest = battle().enemys[1]->fc;
    weakest->hp = 500;
    weakest->strength_defence = 90;
    hero->auto_fight();
    // The shield is 0.2 x 100 = 20. The strike is 1.45 x 100 = 145, which takes 500 to 355, so the
    // defence of 90 takes nothing off it.
    EXPECT_NEAR(hero->gangqi, 20, 0.001);
    EXPECT_NEAR(weakest->hp, 355, 0.001);
    EXPECT_EQ(hero->hp + foe->hp, 2000);
}

// With a sword intent of 7 the first seven of ten opponents lose 64 each, 448 in all, and the last
// three nothing. The skill finds its targets itself, hence the null one.
TEST_F(skill_in_use, myriad_swords_split_their_total_over_seven_opponents) {
    std::vector<ref<character>> crowd(10);
    std::ranges::generate(crowd, [] { return fighter(); });
    open({fighter()}, crowd);
    hero->set_data(fighter_key::sword_intent, 7);
    craft({}, skill_ids::myriad_swords)->run(nullptr);
    for (int index = 0; index < 10; ++index) EXPECT_EQ(battle().enemys[index]->fc->hp, index < 7 ? 1000 - 64 : 1000);
}

TEST_F(skill_in_use, scripted_skills_keep_to_their_counts_and_limits) {
    struct scripted_case {
        int skill;
        int uses;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // what they need is passed in.
        void (*prepare)(fight_character& foe, fight_lines& lines);
        float foe_hp, foe_max_hp, hero_max_mp, hero_dodge;
    };
    const auto nothing = [](fight_character&, fight_lines&) {};
    // The strokes add up to 3.0 x 100, leaving 700. Three uses of blood for qi bring the maximum
    // qi down to 0. Of four mist steps two count, as 1 - 0.95 x 0.95 = 0.0975 shows. Two uses of
    // the plague technique take 100 off the maximum health.
    const scripted_case cases[] = {
        // Three strokes of 0.9, 1.0 and 1.1 times the body attack without the sect's sword.
        {skill_ids::guichen_strikes, 1, nothing, 700, 1000, 1000, 0},
        // The drunk feel nothing of the sober's pain.
        {skill_ids::sober_judgement, 1,
         [](fight_character& foe, fight_lines& lines) { foe.add_buff_16(foe.self(), 20, lines); }, 1000, 1000, 1000, 0},
        {skill_ids::blood_for_qi, 3, nothing, 1000, 1000, 0, 0},
        {skill_ids::mist_step, 4, nothing, 1000, 1000, 1000, 1 - 0.95f * 0.95f},
        {skill_ids::plague_technique, 2, nothing, 900, 900, 1000, 0},
    };
    for (const scripted_case& each : cases) {
        // Each case gets its own battle, so nothing carries over from the one before.
        open({fighter()}, {fighter()});
        each.prepare(*foe, lines);
        const ref<skill> script = craft({}, each.skill);
        for (int use = 0; use < each.uses; ++use) script->run(foe);
        EXPECT_NEAR(foe->hp, each.foe_hp, 0.01) << each.skill;
        EXPECT_NEAR(foe->max_hp, each.foe_max_hp, 0.01) << each.skill;
        EXPECT_EQ(hero->max_mp, each.hero_max_mp) << each.skill;
        // When the maximum shrinks, the qi held has to shrink with it.
        EXPECT_LE(hero->mp, hero->max_mp) << each.skill;
        EXPECT_NEAR(hero->get_miss(), each.hero_dodge, 1e-6) << each.skill;
    }
}

TEST_F(skill_in_use, shots_spend_the_chosen_ammunition) {
    const ref<character> archer = fighter();
    archer->weapon = give(archer, item_type::weapon, weapon_id::heavy_bow);
    archer->weapon->datas = {{"pain_xishu", 0.5f}};
    const ref<item> bolts = give(archer, item_type::bullet, bullet_id::piercing_bolt);
    bolts->datas = {{"pain_xishu", 2}, {"value_type", 1}, {"pain_element", 5}};
    bolts->num = 5;
    open({archer}, {fighter()});
    foe->strength_defence = 100;
    // Stands in for the player's picks: pairs of an ammunition stack and the number to fire from
    // it. The shot empties the list.
    battle().bullet_list = {{bolts, 2}};
    hero->add_new_skill(skill_ids::shoot)->run(foe);
    // Each bolt does 300 less 75, three quarters of the defence of 100, so two of them take 450.
    EXPECT_NEAR(foe->hp, 1000 - 2 * (300 - 75), 0.01);
    EXPECT_EQ(bolts->num, 3);
    EXPECT_TRUE(battle().bullet_list.empty());
}

TEST_F(skill_in_use, the_shots_of_one_kind_share_their_record_so_luck_gathers_from_shot_to_shot) {
    const ref<character> archer = fighter();
    archer->talents.push_back(talent_id::lucky_strike);
    archer->lucky = 100;  // Half a critical chance more on every hit.
    const ref<item> bolts = give(archer, item_type::bullet, bullet_id::piercing_bolt);
    bolts->datas = {{"pain_xishu", 1}, {"value_type", 1}, {"pain_element", 5}};
    bolts->num = 10;
    open({archer}, {fighter()});
    // Ten shots, most of them critical, would finish a fighter with 1000 health before the count
    // is complete.
    foe->hp = foe->max_hp = 1e6f;
    battle().bullet_list = {{bolts, 10}};
    hero->add_new_skill(skill_ids::shoot)->run(foe);
    // From the second shot on the chance has reached 1.
    const std::string log = battle().fight_info.get_string();
    const std::string critical = "该伤害造成了暴击";
    int criticals = 0;
    for (auto at = log.find(critical); at != std::string::npos; at = log.find(critical, at + 1)) ++criticals;
    // Only the first shot may miss being critical. That leaves at least nine criticals of 200 and
    // one plain hit of 100, 1900 in all.
    EXPECT_GE(criticals, 9);
    EXPECT_GE(1e6f - foe->hp, 100 + 9 * 200 - 0.01f);
}

TEST_F(skill_in_use, the_best_spare_swords_fly_and_are_spent_by_rank) {
    const ref<character> owner = fighter();
    // Each sword replaces the last one in the hand, so rank 4 ends up held and ranks 1 to 3 are
    // spare.
    for (int rank = 1; rank <= 4; ++rank) {
        owner->weapon = give(owner, item_type::weapon, weapon_id::iron_sword);
        owner->weapon->rank = static_cast<item_rank>(rank);
    }
    open({owner}, {fighter()});
    fight_tool::add_fly_sword(hero, 1);
    fight_tool::add_fly_sword(hero, 1);
    const ref<skill> volley = craft({"14=0=0=1=1=5=5"});
    // The two flying swords are those of rank 3 and 2, and each strikes once for 100 times its
    // rank. Across both volleys that makes 500; the held sword and the one of rank 1 stay out of
    // it.
    volley->run(foe);
    volley->run(foe);
    EXPECT_EQ(foe->hp, 1000 - 100 * (3 + 2));
}

TEST_F(skill_in_use, a_twin_sword_becomes_two_spirits_and_returns_when_one_falls) {
    const ref<character> owner = fighter();
    const ref<item> sword = owner->weapon = give(owner, item_type::weapon, weapon_id::twin_fish_sword);
    sword->set_data("jianling", 1);
    open({owner}, {fighter()});
    hero->set_data(fighter_key::sword_intent, 400);
    hero->find_skill(skill_ids::sword_spirit)->run(hero);
    // Asserted before the indexing below, which needs both spirits to exist.
    ASSERT_EQ(hero->summon_list.size(), 2u);
    EXPECT_GT(hero->summon_list[1]->get_power(), 0);
    EXPECT_EQ(hero->summon_list[1]->get_power(), hero->summon_list[0]->get_power());
    EXPECT_FALSE(owner->weapon);

    // The extra ref keeps the spirit alive during the call, even if its death takes it out of the
    // list the ref was read from.
    ref(hero->summon_list[0])->dead(foe);
    // The fall of one spirit is enough to bring the sword back to the hand. The sword intent is
    // kept, but the owner pays 200 health.
    EXPECT_EQ(owner->weapon, sword);
    EXPECT_EQ(hero->sword_intent(), 400);
    EXPECT_EQ(hero->hp, 800);
}

TEST_F(skill_in_use, young_spiders_draw_the_attacks_and_grow_up) {
    open({fighter({skill_ids::brood_guard, skill_ids::brood_growth, skill_ids::brood_sacrifice})}, {fighter()});
    const ref<fight_character> spider = summon_tool::summon(hero, summon_kind::young_spider);
    // While the spider stands, it is the only target foe may choose; once it is sacrificed the
    // hero becomes one again.
    EXPECT_EQ(fight_tool::opponents_of(*foe), std::vector{spider});
    // Three ends of round are enough for it to grow up, which shows in its new name.
    for (int turn = 0; turn < 3; ++turn) spider->round_end(lines);
    EXPECT_EQ(spider->name, "蜘蛛");

    hero->find_skill(skill_ids::brood_sacrifice)->run(foe);
    EXPECT_EQ(foe->hp, 1000) << "no spider was picked";
    // The sacrifice reads the chosen spider from here. With nothing chosen, the run above did no
    // harm to foe.
    battle().temp_target = {spider};
    hero->find_skill(skill_ids::brood_sacrifice)->run(foe);
    EXPECT_LT(foe->hp, 1000);
    EXPECT_EQ(fight_tool::opponents_of(*foe), std::vector{hero});
}

TEST_F(skill_in_use, sword_slaves_keep_their_master_alive_and_take_over_bad_statuses) {
    open({fighter()}, {fighter({skill_ids::sword_slaves})});
    const ref<fight_character> slave = foe->summon_list.at(3);
    // The blow exceeds the 1000 health many times over, yet 100 must remain while the slaves are
    // there.
    hit({5000, element::strength});
    EXPECT_EQ(foe->hp, 100);

    // A status foe gave itself stays where it is. The one laid by the hero moves to the slave at
    // the start of its round: the master's attack is back at 100 and the slave's is halved to 50.
    foe->add_buff_11(foe, 1, lines);
    slave->process_skill_start_round();
    EXPECT_TRUE(slave->buff_list.empty());
    foe->add_buff(lines, fight_buff_id::weakened, hero, 5, 5);
    slave->process_skill_start_round();
    EXPECT_EQ(foe->magic_attack, 100);
    EXPECT_EQ(slave->magic_attack, 50);
}

TEST_F(skill_in_use, a_realm_takes_effect_once_and_ends_with_its_openers_qi) {
    open({fighter()}, {fighter()});
    const ref<skill> brook = craft({"10=2=0=1=0"});
    brook->run(hero);
    // The second opening must not add to the first, or the dodge would rise above 0.2.
    brook->run(hero);
    EXPECT_NEAR(hero->get_miss(), 0.2, 1e-6);
    EXPECT_EQ(foe->get_miss(), 0);

    // Out of 1000 qi the first upkeep of 600 can be paid and leaves 400. The second cannot, so the
    // realm closes and takes its dodge bonus along.
    battle().player_place.cost_mp = 600;
    battle().place_run();
    EXPECT_EQ(hero->place().type, fight_place_type::taohuaxi);
    battle().place_run();
    EXPECT_EQ(hero->place().type, fight_place_type::none);
    EXPECT_EQ(hero->get_miss(), 0);
}

bool is_sound(const fight_character& fc) {
    // One infinite or undefined term spoils the whole sum, so a single test covers them all. Qi is
    // compared separately because it must also not be negative.
    const float all = fc.hp + fc.max_hp + fc.magic_attack + fc.magic_defence + fc.strength_attack +
                      fc.strength_defence + fc.speed + fc._speed + fc.gangqi + fc.gauge_max();
    return std::isfinite(all) && fc.mp >= 0 && fc.max_mp >= 0;
}

TEST_F(skill_in_use, every_skill_works_in_the_hands_of_an_opponent) {
    const auto& table = textasset_datas::records<ref<skill>>("skill");
    const int method_count = count_of(textasset_datas::records<ref<skill_system>>("skill_system"));
    for (const ref<skill>& record : table) {
        SCOPED_TRACE(record->name);
        const ref<character> user = fighter({record->id, skill_ids::basic_qi_attack}, element::wood);
        // The remainder spreads the records over the methods, so the methods get tried along with
        // the skills.
        follow(user, record->id % method_count, 6);
        give(user, item_type::weapon, weapon_id::iron_sword);
        open({fighter({skill_ids::basic_body_attack}), fighter({skill_ids::fire_technique})}, {user, fighter()});
        for (const ref<fight_block>& tile : fight_tool::get_all_fight_blocks()) tile->fc->set_max_hp(1e7f);
        for (const int id : {fight_buff_id::molten_gold, fight_buff_id::trickle, fight_buff_id::drunk}) {
            foe->add_buff(lines, id, foe, whole_battle, 2);
        }
        if (record->can_use) {
            // With one free skill left in the list the opponent has no other to choose, and the
            // log can prove that it was used.
            foe->skill_list = {foe->find_skill(record->id)};
            foe->skill_list.front()->mp = 0;
            foe->block->runing();
            EXPECT_TRUE(battle_logged(record->id == skill_ids::molten_volley ? "发射" : "使用<color=#89a4c5>"));
        }
        // Passive skills get no turn of their own above; they are tested here, while the battle
        // runs on.
        frames().run_for(5);
        for (const ref<fight_block>& tile : fight_tool::get_all_fight_blocks()) EXPECT_TRUE(is_sound(*tile->fc));
    }
}

TEST_F(skill_in_use, an_opponent_takes_up_any_talisman_that_outranks_its_skills_and_uses_it_up) {
    for (const ref<item>& record : item::get_item_all_list(item_type::fulu)) {
        if (contains(item::dis_use_fulu, record->id)) continue;
        SCOPED_TRACE(record->name);
        const ref<character> user = fighter({skill_ids::basic_body_attack});
        const ref<item> talisman = give(user, item_type::fulu, record->id);
        talisman->rank = item_rank::purple;
        open({fighter()}, {user});
        // The hero has to outlive up to a hundred turns of the talisman's skills.
        hero->set_max_hp(1e9f);
        foe->block->runing();
        // Asserted, since the loop below would end at once without a talisman in hand and show
        // nothing.
        ASSERT_EQ(foe->now_fulu, talisman);
        // The limit keeps a talisman that never runs out from hanging the test. Afterwards it must
        // be gone from the bag and the fighter's own attack back in its list.
        for (int turn = 0; turn < 100 && foe->now_fulu; ++turn) foe->block->runing();
        EXPECT_FALSE(contains(user->this_bag->items, talisman));
        EXPECT_TRUE(foe->contains_skill(skill_ids::basic_body_attack));
        EXPECT_TRUE(is_sound(*foe) && is_sound(*hero));
    }
}

}  // namespace
}  // namespace qingya
