#pragma once

#include <vector>

#include "combat/fight_lines.hpp"
#include "core/fwd.hpp"
#include "core/material.hpp"
#include "platform/ref.hpp"

namespace qingya::fight_tool {

// Sets the best `num` spare swords of the bag flying. They stay in the bag.
void add_fly_sword(ref<fight_character> target, int num);
// Spends up to `num` flying swords and returns them.
std::vector<material> cost_fly_sword(ref<fight_character> target, int num, fight_lines& fight_info);
int rank_sum(const std::vector<material>& swords);

}  // namespace qingya::fight_tool
