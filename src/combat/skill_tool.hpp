#pragma once

#include "core/fwd.hpp"
#include "platform/ref.hpp"

namespace qingya::skill_tool {

// The acting combatant fires all its molten-gold charges at the target.
void shot_shuojin(ref<fight_character> target);

}  // namespace qingya::skill_tool
