#pragma once

#include "core/enums.hpp"
#include "core/fwd.hpp"
#include "platform/ref.hpp"

// Hands characters other than the player the things that they start with or make for themselves.
namespace qingya::outfitting {

// Adds a new piece of equipment to the bag and puts it on.
void equip_new(ref<character> c, item_type type, int id);

// Adds a talisman of the character's own making, one that never runs dry. The factor strengthens its skills.
void give_bound_talisman(ref<character> c, int talisman_id, int rank, int skill_factor);

}  // namespace qingya::outfitting
