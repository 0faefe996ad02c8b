#pragma once

#include <string>

#include "core/fwd.hpp"
#include "platform/ref.hpp"

// Items that change hands between the player and another character.
namespace qingya::gifts {

inline constexpr int ac_cost = 5;

struct reaction {
    std::string words;
    int heart_change = 0;
};

// How `target` takes a gift from the player, once it is accepted.
reaction reaction_to(const item& gift, const character& target);

// Both open the item picker, and tell the outcome in a story window.
void offer_gift(const ref<character>& target);
void ask_for_item(const ref<character>& target);

}  // namespace qingya::gifts
