/*
 * Makes the fighters that the fight tables share: single characters built on the spot, and lineups
 * that hold their ingredients and build the characters only when a battle is handed to them.
 */
#include "combat/lineups/lineup.hpp"

#include "core/element_tool.hpp"
#include "core/power_rank.hpp"

namespace qingya::lineups {

float rank_limit(int rank) { return static_cast<float>(power_rank_tool::get_base_rank_limit(rank)); }

int basic_attack(element e) {
    return e == element::strength ? skill_ids::basic_body_attack : skill_ids::basic_qi_attack;
}

ref<character> human_fighter(const std::string& name, float power, int skill) {
    return fight_tool::creat_a_enemy(name, element::strength, power, {skill}, race::man);
}

ref<character> stray_monster(const std::string& name, float power) {
    return fight_tool::creat_a_enemy(name, element_tool::random_element(), power, {skill_ids::basic_qi_attack},
                                     race::sprite);
}

lineup pack(int count, std::string name, power_map powers, std::vector<int> skills, race kind) {
    // Captures by value, because the tables keep this closure long after the arguments are gone.
    // Each run creates its enemies anew, and a count of zero adds nobody.
    return [=](ref<fight_data> battle) {
        for (int i = 0; i < count; ++i) battle->el.push_back(fight_tool::creat_a_enemy(name, powers, skills, kind));
    };
}

lineup lone(std::string name, power_map powers, std::vector<int> skills, race kind) {
    return pack(1, std::move(name), std::move(powers), std::move(skills), kind);
}

}  // namespace qingya::lineups
