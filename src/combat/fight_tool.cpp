/*
 * Prepares who fights on each side, and weighs characters against each other by a single number.
 * creat_enemy publishes the fight's data as f_data, then fills it: the player and partners first,
 * then whoever the scripted line-ups add, then street followers. Last, it removes allies who also
 * stand among the enemies. Combatants made on the spot get their rank from their total power.
 */
#include "combat/fight_tool.hpp"

#include "combat/lineups/lineup.hpp"
#include "core/character_tool.hpp"
#include "core/ids/combo.hpp"
#include "core/item.hpp"
#include "core/power_rank.hpp"
#include "world/data_manager.hpp"

namespace qingya::fight_tool {
namespace {

constexpr int highest_made_rank = 7;

int rank_for_power(float power) {
    // Finds the lowest rank whose limit is not below the power. A power equal to a limit stays in
    // that rank; one beyond the limits of ranks 1 to 6 gets 7.
    int rank = 1;
    while (rank < highest_made_rank && lineups::rank_limit(rank) < power) ++rank;
    return rank;
}

void add_scripted_fighters(ref<fight_data> battle, int id) {
    for (const lineups::table* table : {&lineups::story_fights, &lineups::people_fights, &lineups::wild_fights})
        if (const auto line_up = value_or(*table, id)) line_up(battle);
}

void add_street_gang(fight_data& battle) {
    const ref<character> player = game().player;
    if (!player->has_combo(combo_id::street_boss) || player->max_rank() > 1) return;
    // Each has half the player's power: at 200 the four bring 4 * 100, twice the player's own.
    for (int i = 0; i < 4; ++i) battle.pl.push_back(lineups::human_fighter("泼皮小弟", 0.5f * player->get_power()));
}

}  // namespace

void creat_enemy(int id) {
    const ref<fight_data> battle = fight_data::get_list_by_index(id);
    game().f_data = battle;
    if (battle->can_player) battle->pl.push_back(game().player);
    if (battle->can_pantner) append(battle->pl, game().partners);
    add_scripted_fighters(battle, id);
    if (battle->can_pantner) add_street_gang(*battle);
    // A partner whom the player attacks fights on the other side only.
    std::erase_if(battle->pl, [&](const ref<character>& ally) { return contains(battle->el, ally); });
}

ref<character> creat_a_enemy(const std::string& name, element e, float power, const std::vector<int>& skills, race r) {
    return creat_a_enemy(name, {{e, power}}, skills, r);
}

ref<character> creat_a_enemy(const std::string& name, const ordered_map<element, float>& powers,
                             const std::vector<int>& skills, race rr) {
    const ref<character> made = character::creat_character();
    made->name = name;
    made->this_race = rr;
    append(made->extra_skill, skills);
    float total = 0;
    for (const auto& [e, power] : powers) total += power;
    // The sum decides, so powers of 60 and 50 in two elements rank as 110, not as 60.
    made->change_power_rank(pr_type::none, rank_for_power(total));
    for (const auto& [e, power] : powers) made->change_power(power, e);
    return made;
}

void add_npc_to_fight(ref<fight_data> fd, int id, bool is_enemy) {
    // A story ally may be standing there already, as a partner.
    if (const ref<character> npc = character_tool::find_character_by_id(id))
        add_unique(is_enemy ? fd->el : fd->pl, npc);
}

std::vector<ref<character>> defenders_of(ref<character> victim) {
    // Without this, none would equal none below, and others without a sect would count as fellows.
    if (victim->team == team_type::none) return {};
    return filter(character_tool::find_npc_by_place(game().now_place), [&](const ref<character>& other) {
        return other != victim && (other->team == victim->team || victim->get_heart_value(other->id) < -50);
    });
}

float character_fight_point_calculator(ref<character> c) {
    float points = c->get_power();
    // The bonuses multiply: two pieces whose rank values are 2 and 3 give 1.2 * 1.3 = 1.56. An
    // empty slot changes nothing.
    for (const ref<item>& gear : {c->zhuangbei, c->weapon, c->fabao})
        if (gear) points *= 1 + 0.1f * static_cast<int>(gear->rank);
    for (int rank = c->max_rank(); rank > 1; --rank) points *= 0.2f;
    return points;
}

bool fight(ref<character> attacker, ref<character> target) {
    // A tie goes to the target.
    return character_fight_point_calculator(attacker) > character_fight_point_calculator(target);
}

}  // namespace qingya::fight_tool
