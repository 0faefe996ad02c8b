#pragma once

#include <string_view>

#include "core/fwd.hpp"
#include "platform/ref.hpp"

// What characters do with one another in their monthly routine. Each writes the actor's news, and tells the player
// in a story window when the player is the other party.
namespace qingya::social_actions {

// A first meeting, a quarrel or a friendly visit, by the actor's affinity toward the other. Returns the name of what
// was chosen, such as "嘲笑" or "赠送物品"; none for a first meeting.
std::string_view meet(ref<character> actor, ref<character> other);

void consider_divorce(ref<character> actor);
void consider_proposal(ref<character> actor);

}  // namespace qingya::social_actions
