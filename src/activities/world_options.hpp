#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/enums.hpp"

// The first steps of a new game: the player's name and the rules of the world.
namespace qingya::world_options {

// An empty name stands for a random one.
void name_player(const std::string& family_name, const std::string& given_name);

struct option {
    std::string caption;
    bool chosen = false;
    // Writes the option into the game's settings, if it is open, and explains it in a toast.
    std::function<void()> choose;
};

struct group {
    std::string title;
    std::vector<option> options;
};

// The options as they stand in the running game.
std::vector<group> groups();

// Gives the player a gender and peoples the world.
void confirm(gender chosen);

}  // namespace qingya::world_options
