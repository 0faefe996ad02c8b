#pragma once

#include "core/enums.hpp"
#include "core/fwd.hpp"
#include "platform/containers.hpp"
#include "platform/ref.hpp"

#include <string>
#include <vector>

// Setting battles up, and weighing those that are decided without being fought.
namespace qingya::fight_tool {

// Prepares the game's `f_data` for a fight id. The enemy side may come out empty (the story character is dead, the
// avengers have gone); such a fight is not to be started.
void creat_enemy(int id);

// A combatant made on the spot, at the lowest realm that holds its powers.
ref<character> creat_a_enemy(const std::string& name, element e, float power, const std::vector<int>& skills, race r);
ref<character> creat_a_enemy(const std::string& name, const ordered_map<element, float>& powers,
                             const std::vector<int>& skills, race rr);

// Adds nothing when the world has no such character.
void add_npc_to_fight(ref<fight_data> fd, int id, bool is_enemy);

// Those at the player's place who would fight beside an attacked character. Somebody of no sect stands alone.
std::vector<ref<character>> defenders_of(ref<character> victim);

float character_fight_point_calculator(ref<character> c);
bool fight(ref<character> attacker, ref<character> target);

}  // namespace qingya::fight_tool
