#pragma once

#include "core/fwd.hpp"
#include "platform/ref.hpp"

namespace qingya {

// What a character other than the player does with cultivation that no longer fits under its cap.
void attempt_npc_breakthrough(ref<character> c);

}  // namespace qingya
