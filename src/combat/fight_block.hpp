#pragma once

#include "core/fwd.hpp"
#include "platform/ref.hpp"

namespace qingya {

// A combatant's place in the battle, with its turn gauge.
struct fight_block : self_ref<fight_block> {
    ref<fight_character> fc;
    float gauge_max = 0;
    bool is_dead = false;  // The tile leaves its side when the running turn or step ends.
    int timer = 0;         // The gauge moves on every second fixed step.

    // Builds `fc` from the character.
    void calculate_base_data(ref<character> c, bool is_summon);
    // One fixed step of the gauge. True when it moved and is now full.
    bool advance_gauge();
    // Starts this tile's turn. An automatic turn is over on return; the player's waits in the menu.
    void runing();
};

}  // namespace qingya
