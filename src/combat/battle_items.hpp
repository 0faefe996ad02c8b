#pragma once

#include "core/fwd.hpp"
#include "platform/ref.hpp"

namespace qingya {

// The acting combatant uses up one of `entry`, a battle item in its bag, on `target`.
void fight_item_run(ref<item> entry, ref<fight_character> target);

}  // namespace qingya
