#pragma once

#include <string>
#include <vector>

#include "core/screens.hpp"

namespace qingya {

// One entry of the menu of dealings with another character.
struct interaction {
    std::string caption;
    // Only shown: each interaction spends its points itself, and some refusals are free.
    int cost = 0;
    // Fixes the other party, then acts. It may ask questions first, and may pass months.
    action take;
};

// Empty for the player.
std::vector<interaction> interactions_with(const ref<character>& target);

}  // namespace qingya
