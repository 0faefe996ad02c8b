/*
 * Sets up the scripted story opponents, among them enemies copied from the player. Opponents with
 * fixed numbers are mostly ready-made closures from `lone` and `pack`, while those that depend on
 * the player, such as the avatar, the heart demon and the shadows, are functions that read the
 * game state when the battle is filled. Several events share one lineup, so changing it affects
 * each of them.
 */
#include "combat/lineups/lineup.hpp"
#include "core/element_tool.hpp"
#include "core/ids/event.hpp"
#include "core/ids/method.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/talent.hpp"
#include "world/data_manager.hpp"

namespace qingya::lineups {
namespace {

using enum element;
using namespace skill_ids;
using fight_tool::creat_a_enemy;

// The first lesson is meant to be won: the avatar takes an element that the player's restrains.
element avatar_element(element players) {
    // Strength is settled before the search, which only tries the other elements: a strength
    // player meets a strength avatar.
    if (players == strength) return strength;
    for (const element e : {gold, wood, water, fire})
        if (element_tool::element_kezhi(players, e)) return e;
    // Ground is not tested in the loop. It is the answer for whatever element restrains none of
    // the four tried there.
    return ground;
}

void avatar(ref<fight_data> battle) {
    const element e = avatar_element(game().player->main_element());
    battle->el.push_back(creat_a_enemy("上仙化身", e, -10, {basic_attack(e)}, race::man));
}

void pursuer(ref<fight_data> battle) {
    battle->el.push_back(creat_a_enemy("追杀者", fire, rank_limit(4), {basic_qi_attack}, race::man));
}

ref<character> players_double(const std::string& name) {
    const ref<character> twin = game().player->copy();
    // The double must not go by the player's own id, so it gets `nobody`.
    twin->id = character::nobody;
    twin->name = name;
    return twin;
}

// It comes back stronger for every time that it has been beaten.
void heart_demon(ref<fight_data> battle) {
    const ref<character> demon = players_double(game().player->name + "的心魔");
    for (const element e : {gold, wood, water, fire, ground, strength}) {
        // Every element grows by a tenth of its own value per `xinmo_time`. At 3, a value of 200
        // becomes 200 + 0.1 * 3 * 200 = 260; at 0 nothing changes. Only the copy is written to.
        const float power = demon->get_element_value(e);
        demon->set_element_value(e, power + 0.1f * game().xinmo_time * power);
    }
    battle->el.push_back(demon);
}

ref<character> players_shadow(const std::string& name, const std::vector<int>& skills) {
    const ref<character> shadow = players_double(name);
    shadow->now_skill_system = -1;
    // Appended rather than assigned, so whatever the list already holds stays in it.
    append(shadow->extra_skill, skills);
    return shadow;
}

void winery_shadow(ref<fight_data> battle) {
    const int attack = basic_attack(game().player->main_element());
    // The player's own skill systems decide which shadow appears: whoever has huanghu meets the
    // one with `fading_shadow`, anyone else the one with `shadow_burst`. Both also get the basic
    // attack that suits the player's main element.
    battle->el.push_back(game().player->find_skill_system_by_id(method_id::huanghu)
                             ? players_shadow("恍惚", {attack, fading_shadow})
                             : players_shadow("杳冥", {attack, shadow_burst}));
}

void snow_shadow(ref<fight_data> battle) { battle->el.push_back(players_shadow("象罔", {mirage, sober_judgement})); }

void small_tree_monsters(ref<fight_data> battle) {
    // `pack` would not do here, because each tree needs its talent added between its creation and
    // its entry into the battle.
    for (int i = 0; i < 5; ++i) {
        const ref<character> tree = creat_a_enemy("树妖(小)", wood, -10, {basic_qi_attack}, race::sprite);
        tree->add_talent(talent_id::wood_root);
        battle->el.push_back(tree);
    }
}

void errand_monster(ref<fight_data> battle) {
    // A quarter of the limit of the player's highest rank, so the errand grows harder as the
    // player advances.
    battle->el.push_back(stray_monster("妖物", 0.25f * rank_limit(game().player->max_rank())));
}

void grave_monster(ref<fight_data> battle) {
    // Tied to the limit of rank 2, so unlike the errand monster it does not grow with the player.
    battle->el.push_back(creat_a_enemy("妖物", ground, 0.3f * rank_limit(2), {basic_qi_attack}, race::sprite));
}

void mechanical_beast(ref<fight_data> battle) {
    for (int i = 0; i < 2; ++i) battle->pl.push_back(human_fighter("小型机关", 300));
    battle->el.push_back(
        creat_a_enemy("机关凶兽", gold, 10000, {machine_smash, faulty_machine, self_repair}, race::sprite));
}

void toad_demon(ref<fight_data> battle) {
    fight_tool::add_npc_to_fight(battle, npc_id::sword_senior_sister, false);
    battle->el.push_back(creat_a_enemy("寒涧蟾妖", water, 1000, {basic_qi_attack}, race::sprite));
}

// The table below copies these lineups while it is being built at start-up. Objects in one file
// are initialized from top to bottom, so they have to stay above it.
const lineup sect_puppet = lone("宗门傀儡", {{strength, 0}}, {}, race::man);
const lineup winery_dummy = lone("特制人偶", {{strength, 100}}, {basic_body_attack, training_dummy}, race::man);

// Returns a recipe, not characters. The two fish men events differ only in the count that they
// pass: 4 or 20 enemies of 35 water each.
lineup fish_men(int count) { return pack(count, "鱼人", {{water, 35}}, {basic_body_attack}); }

}  // namespace

// Entries that name the same lineup share no enemies, since each run creates its own.
const table story_fights = {
    {event_id::avatar_trial, avatar},
    {event_id::pursuer_faced, pursuer},
    {event_id::pursuer_ambushed, pursuer},
    {event_id::heart_demon, heart_demon},
    {event_id::small_tree_monsters, small_tree_monsters},
    {event_id::sect_puppet, sect_puppet},
    {event_id::sect_puppet_inner, sect_puppet},
    {event_id::sect_errand_monster, errand_monster},
    {event_id::dead_physician_monster, grave_monster},
    {event_id::giant_snake, lone("巨蛇", {{strength, 800}}, {tail_sweep})},
    {event_id::wind_snake, lone("融入狂风的巨蛇", {{strength, 1000}}, {wind_rider, wind_swallow})},
    {event_id::mechanical_beast, mechanical_beast},
    {event_id::mechanical_beast_rematch, mechanical_beast},
    {event_id::grass_monsters, pack(4, "小草妖", {{wood, 15}, {ground, 5}, {strength, 3}}, {basic_qi_attack})},
    {event_id::toad_demon, toad_demon},
    {event_id::toad_demon_rematch, toad_demon},
    {event_id::fish_men, fish_men(4)},
    {event_id::sea_monster, lone("大海妖", {{water, 2200}}, {basic_qi_attack})},
    {event_id::black_sea_bird, lone("航海黑鸟", {{water, 300}}, {basic_qi_attack})},
    {event_id::blood_flower, lone("血绮花", {{wood, 3500}}, {basic_qi_attack})},
    {event_id::fish_men_horde, fish_men(20)},
    {event_id::deep_sea_beast, lone("深海巨兽", {{water, 25000}, {strength, 15000}}, {ink_spray, ink_tide})},
    {event_id::blocking_tree, lone("拦路树妖", {{wood, 120}}, {root_lash})},
    {event_id::winery_dummy, winery_dummy},
    {event_id::winery_dummy_drunk, winery_dummy},
    {event_id::winery_practice, winery_dummy},
    {event_id::winery_last_lesson, winery_shadow},
    {event_id::snow_mountain_shadow, snow_shadow},
    {event_id::ice_leaf_guardian, lone("奇形树妖", {{wood, 400}}, {root_lash})},
};

}  // namespace qingya::lineups
