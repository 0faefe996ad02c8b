#pragma once

#include <optional>

#include "combat/player_arena.hpp"

namespace qingya {

enum class career { gold, wood, water, fire, ground, body, sword, talisman, spider, rhino };

struct bout {
    std::optional<battle_result> result;  // none when it would not end
    int turns = 0;                        // the player's own
    float health_left = 0;                // as a share
};

// Whole battles of a player who has what a career ordinarily gives by then, and who picks skills with some sense.
class typical_player : public player_arena {
protected:
    // Starts a new game with a player of that total power, in the lowest realm that holds it.
    void become(career path, float power);
    void enter_area(int place, int depth);
    // Brings the seniors of the sword sect and the sword demon into the world, him with the villa's sword if so asked.
    void raise_sword_demon(bool has_taken_villa);
    bout play(int fight_id);
};

}  // namespace qingya
