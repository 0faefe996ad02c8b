#pragma once

#include <string>

#include "core/fwd.hpp"
#include "platform/ref.hpp"

namespace qingya {

// The keys of a character's routine tables.
namespace routine_id {
inline constexpr int cultivate = 0;
inline constexpr int socialise = 1;
inline constexpr int divorce = 2;
inline constexpr int propose = 3;
inline constexpr int daily_activity = 4;
inline constexpr int exchange_sword_insights = 5;
}  // namespace routine_id

// One thing that a character other than the player does in a month.
struct character_ac {
    int id;
    std::string name;
    ref<character> this_character;

    character_ac(int action_id, ref<character> actor);

    // A failure ends this action alone.
    void run();
};

}  // namespace qingya
