#pragma once

#include <map>

#include "combat/skill_use.hpp"

namespace qingya {

// What a skill does beyond its effect strings, by skill id.
using skill_script_table = std::map<int, void (*)(skill_use&)>;

// Scripts that act on the user or on whole sides.
const skill_script_table& untargeted_scripts();
// Scripts that are run only with a target.
const skill_script_table& targeted_scripts();

// The main value of the skill's first effect string, at the strength of this use.
float scaled_value(const skill_use& use);

}  // namespace qingya
