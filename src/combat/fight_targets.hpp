#pragma once

#include <vector>

#include "combat/fight_lines.hpp"
#include "combat/pain_info.hpp"
#include "combat/skill_model.hpp"
#include "core/fwd.hpp"
#include "platform/ref.hpp"

namespace qingya {

// Every list here is a copy and leaves out the fallen.
namespace fight_tool {

using fighters = std::vector<ref<fight_character>>;

// As the acting combatant sees them. Opponents that taunt hide the others.
std::vector<ref<fight_block>> get_target_list(target_type type);
std::vector<ref<fight_block>> get_all_fight_blocks();

// The combatants of the same lists, as `viewer` sees them.
fighters targets_of(const fight_character& viewer, target_type type);
fighters opponents_of(const fight_character& viewer);
fighters allies_of(const fight_character& viewer);
// A whole side, taunting or not.
fighters side_members(bool is_player);
// Null when no opponent is left.
ref<fight_character> random_opponent(const fight_character& viewer);

// Lands a copy of the hit and returns "造成…伤害".
std::string strike(fight_character& attacker, fight_character& target, pain_info hit, fight_lines& lines);
// The same, returning "对…造成…伤害".
std::string strike_named(fight_character& attacker, fight_character& target, const pain_info& hit, fight_lines& lines);
// Lands a copy of the hit on each opponent, with a line for each.
void strike_opponents(fight_character& attacker, const pain_info& hit, fight_lines& lines);

}  // namespace fight_tool
}  // namespace qingya
