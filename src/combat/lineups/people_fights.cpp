/*
 * Fills the field for fights with people: escorts, quarrels, sect battles and arrests. The table
 * at the end maps an event id to a function that receives the battle and pushes allies onto `pl`
 * and opponents onto `el`. The functions get no other argument, so whatever they depend on has to
 * be in the game state beforehand, such as the escort task, the interaction target, the hunting
 * sect in `temp_value` or the player's reward level.
 */
#include "combat/lineups/lineup.hpp"
#include "core/bag.hpp"
#include "core/character_tool.hpp"
#include "core/data_keys.hpp"
#include "core/element_tool.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/method.hpp"
#include "core/ids/npc.hpp"
#include "core/power_rank.hpp"
#include "core/scene_state.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "world/data_manager.hpp"
#include "world/yabiao_class.hpp"

namespace qingya::lineups {
namespace {

using enum element;
using namespace skill_ids;
using fight_tool::add_npc_to_fight;
using fight_tool::creat_a_enemy;

// Escorts

void escort_ambush(ref<fight_data> battle, ref<character> (*ambusher)(float power)) {
    // The task's rank scales both sides, so `now_biaoju_task` must be set by now. At rank 2 the
    // escort is three fighters of 50, three of 100 and a leader of 200, while each ambusher has a
    // quarter of that rank's limit.
    const int rank = game().now_biaoju_task->rank;
    for (int i = 0; i < 3; ++i) {
        battle->pl.push_back(human_fighter("趟子手", 25.f * rank));
        battle->pl.push_back(human_fighter("镖师", 50.f * rank));
    }
    battle->pl.push_back(human_fighter("镖头", 100.f * rank));
    // The count is drawn once, in the loop's initializer. Drawn in the condition, it would change
    // on every pass.
    for (int left = rng::between(2, 5); left > 0; --left) battle->el.push_back(ambusher(0.25f * rank_limit(rank)));
}

void escort_beasts(ref<fight_data> battle) {
    escort_ambush(battle, [](float power) { return stray_monster("妖物", power); });
}

void escort_robbers(ref<fight_data> battle) {
    escort_ambush(battle, [](float power) { return human_fighter("劫匪", power); });
}

// Quarrels

void spar(ref<fight_data> battle) {
    if (const ref<character> opponent = scene().jiaohu_target) battle->el.push_back(opponent);
}

void attack(ref<fight_data> battle) {
    const ref<character> victim = scene().jiaohu_target;
    // With no target nobody joins, and `defenders_of` is never asked about a null character.
    if (!victim) return;
    battle->el.push_back(victim);
    append(battle->el, fight_tool::defenders_of(victim));
}

void sect_avengers(ref<fight_data> battle) {
    // The sect is kept in `temp_value` as a number and turned back into a team here. Only its
    // members at the current place join the fight.
    const auto sect = static_cast<team_type>(to_int(value_or(game().temp_value, story_key::hunting_sect)));
    for (const ref<character>& other : character_tool::find_npc_by_place(game().now_place))
        if (other->team == sect) battle->el.push_back(other);
}

void spouse(ref<fight_data> battle) { add_npc_to_fight(battle, npc_id::sprite_companion, true); }

// The sword sect against the sword demon

ref<character> sword_disciple(int power, int sword_intent) {
    const std::vector<int> sword_arts = {falling_star_sword, sky_rending_sword, swift_thrust};
    const ref<character> disciple = human_fighter("剑一阁弟子", power, rng::pick(sword_arts));
    // The rank comes first, since the next line dereferences the jianyi entry and overwrites its
    // value with the intent that the caller drew.
    disciple->change_power_rank(pr_type::jianyi, 4);
    disciple->get_power_rank(pr_type::jianyi)->value = sword_intent;
    return disciple;
}

void sword_demon(ref<fight_data> battle) { add_npc_to_fight(battle, npc_id::sword_demon, true); }

void villa_battle(ref<fight_data> battle) {
    for (int i = 0; i < 3; ++i) {
        // Power is drawn in a statement of its own. With both draws in one argument list, C++
        // would leave open which of them runs first.
        const int power = rng::between(6500, 9999);
        battle->pl.push_back(sword_disciple(power, rng::between(4000, 7999)));
    }
    // The last argument tells the sides apart: these four allies pass false, while `sword_demon`
    // passes true.
    for (const int ally :
         {npc_id::sword_senior_sister, npc_id::sword_senior_brother, npc_id::sword_master, npc_id::sword_elder})
        add_npc_to_fight(battle, ally, false);
    sword_demon(battle);
    for (int i = 0; i < 5; ++i) battle->el.push_back(stray_monster("邪修", rng::between(8000, 19999)));
}

void last_stand(ref<fight_data> battle) {
    for (int i = 0; i < 10; ++i) {
        const int power = rng::between(8000, 11999);
        battle->pl.push_back(sword_disciple(power, rng::between(6000, 9999)));
    }
    sword_demon(battle);
}

// The law

void city_guard(ref<fight_data> battle) {
    // Read when the fight is set up, so the guard keeps pace with the player: a power of 3000
    // meets one of 1500.
    const float power = 0.5f * game().player->get_power();
    battle->el.push_back(creat_a_enemy("斩妖卫", element_tool::random_element(), power, {basic_qi_attack}, race::man));
}

void add_guards(fight_data& battle, int count, const std::string& name, int least_power, int most_power) {
    for (int i = 0; i < count; ++i) {
        // The element has to be drawn before the guard is created, because the basic attack is
        // chosen to suit it. Element, race and power are drawn for each guard, so a group is
        // mixed.
        const element e = element_tool::random_element();
        const race kind = rng::chance(0.5f) ? race::man : race::sprite;
        battle.el.push_back(creat_a_enemy(name, e, rng::between(least_power, most_power), {basic_attack(e)}, kind));
    }
}

void add_mechanical_birds(fight_data& battle) {
    battle.el.push_back(creat_a_enemy("重明鸟", fire, 20000, {wing_boost, storm_wings}, race::machine));
    for (int i = 0; i < 4; ++i)
        battle.el.push_back(creat_a_enemy("精卫鸟", water, 10000, {wing_boost, blade_feathers}, race::machine));
}

// The Vermilion Bird guard in either of her forms. Her fire is three times each of her other elements.
ref<character> vermilion_guard(const std::string& name, int method, const std::vector<int>& skills, int rank,
                               float power) {
    const ref<character> guard = character::creat_character();
    guard->name = name;
    guard->age = 1000;
    guard->this_race = race::sprite;
    guard->change_power_rank(pr_type::none, rank);
    character_tool::set_base_skill_system(guard, method, 6, skills);
    guard->this_bag->add_item(item_type::zhuangbei, zhuangbei_id::phoenix_robe);
    // `use_item` is called on the robe fetched back out of the bag, so it has to be added there
    // first.
    guard->this_bag->get_item(item_type::zhuangbei, zhuangbei_id::phoenix_robe)->use_item(guard);
    for (const element e : {gold, wood, water, ground, strength}) guard->change_power(power, e);
    // With a power of 10000, the loop passes 10000 for each of its five elements and this call
    // passes 30000.
    guard->change_power(3 * power, fire);
    return guard;
}

void bounty_hunters(ref<fight_data> battle) {
    // Higher levels bring stronger opponents. Level 4, for example, adds a captain of 4500 to 6499
    // and four guards of 1600 to 4499. A level outside 1 to 6 matches no case and adds nobody.
    switch (game().player->get_reward_level()) {
        case 1: add_guards(*battle, 1, "斩妖卫", 100, 199); break;
        case 2:
            add_guards(*battle, 1, "斩妖卫(枢统)", 400, 599);
            add_guards(*battle, 4, "斩妖卫", 200, 399);
            break;
        case 3: add_guards(*battle, 1, "伏魔卫", 1000, 1599); break;
        case 4:
            add_guards(*battle, 1, "伏魔卫(枢统)", 4500, 6499);
            add_guards(*battle, 4, "伏魔卫", 1600, 4499);
            break;
        case 5: add_mechanical_birds(*battle); break;
        case 6:
            battle->el.push_back(
                vermilion_guard("朱雀卫-百薇", method_id::endless_qi, {bounty_boss_strike, second_life}, 6, 10000));
            break;
    }
}

void phoenix(ref<fight_data> battle) {
    battle->el.push_back(
        vermilion_guard("承天巨凤", method_id::phoenix, {phoenix_dive, nirvana, status_immunity}, 7, 50000));
}

}  // namespace

// A const at namespace scope is private to its file unless it was declared extern before, which
// the included header does. The `lone` entry stores only a recipe at start-up; its bird is created
// when the fight begins.
const table people_fights = {
    {event_id::escort_beasts, escort_beasts},
    {event_id::escort_robbers, escort_robbers},
    {event_id::spar, spar},
    {event_id::attack, attack},
    {event_id::sect_revenge, sect_avengers},
    {event_id::spouse_fight, spouse},
    {event_id::villa_battle, villa_battle},
    {event_id::sword_demon_battle, last_stand},
    {event_id::sword_demon_duel, sword_demon},
    {event_id::sprite_fights_guard, city_guard},
    {event_id::arrest, bounty_hunters},
    {event_id::great_bird, lone("重明鸟", {{fire, 25000}}, {wing_boost, storm_wings, burning_mark}, race::machine)},
    {event_id::phoenix_guard, phoenix},
};

}  // namespace qingya::lineups
