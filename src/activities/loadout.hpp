#pragma once

#include <string>
#include <vector>

#include "core/color_tool.hpp"
#include "core/fwd.hpp"
#include "platform/ref.hpp"

// The player's choice of a method, and of the skills in its slots. Every change takes effect at once.
namespace qingya::loadout {

// What the info area says about a skill, a method or a slot.
struct info {
    std::string name;
    std::string cost_name;
    std::string cost;
    std::vector<std::string> classes;
    std::string text;
};

// Null while none is equipped.
ref<skill_system> method();
// Of the equipped method; null where it has none.
ref<skill> divine_ability();

// What could be put on: known, and not in use.
std::vector<ref<skill>> spare_skills();
std::vector<ref<skill>> spare_skills_for(int slot);
std::vector<ref<skill_system>> spare_methods(bool only_within_tracks);

// The name of a skill or method in the colour of its rank.
std::string ranked_name(const auto& art) { return color_tool::process_item_rank_string(art.name, art.rank); }
std::string slot_caption(int slot);
info skill_info(const ref<skill>& s);
info divine_ability_info();
info method_info(const skill_system& m);
info slot_info(int slot);

// Each returns the refusal that the info area is to show, or nothing.
std::string equip_method(int method_id);
std::string equip_skill(int skill_id, int slot);

// Whether the loadout may be left; when not, a toast says why. Leaving may finish the first quest, which closes the
// sheet.
bool can_exit_equip_skill();

}  // namespace qingya::loadout
