#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "combat/fight_data.hpp"
#include "combat/fight_tool.hpp"
#include "core/character.hpp"
#include "core/ids/skill.hpp"

// Who takes the field in each scripted fight, besides the player and the partners.
namespace qingya::lineups {

using lineup = std::function<void(ref<fight_data> battle)>;
using table = std::map<int, lineup>;  // by fight id

extern const table story_fights;   // fixed opponents, and the player's own shadows
extern const table people_fights;  // escorts, sects, quarrels and the law
extern const table wild_fights;    // giant beasts, exploration areas and raids

using power_map = ordered_map<element, float>;

float rank_limit(int rank);

// The basic attack that suits an element.
int basic_attack(element e);

ref<character> human_fighter(const std::string& name, float power, int skill = skill_ids::basic_body_attack);

// A monster of a random element.
ref<character> stray_monster(const std::string& name, float power);

// `count` enemies that are all alike.
lineup pack(int count, std::string name, power_map powers, std::vector<int> skills, race kind = race::sprite);
lineup lone(std::string name, power_map powers, std::vector<int> skills, race kind = race::sprite);

}  // namespace qingya::lineups
