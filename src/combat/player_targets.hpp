#pragma once

#include <functional>
#include <string>
#include <vector>

#include "combat/battle_menu.hpp"
#include "combat/fight_targets.hpp"

// The steps that the lists of the player's menu are made of.
namespace qingya::player_turn {

using aimed_action = std::function<void(ref<fight_character> target)>;

// Hides the menu, acts and ends the turn, even if the action fails.
void spend_turn(const std::function<void()>& deed);

// Shows the entries and, last, a way back to the main menu.
void display_list(const std::string& prompt, std::vector<battle_menu::entry> entries);

// Asks for one of `candidates` and leaves the turn open.
void pick_fighter(const std::string& prompt, const fight_tool::fighters& candidates, aimed_action picked);

// These ask for a target, and then spend the turn on it.
void display_target_plane(target_type type, aimed_action deed);
void display_target_plane_2(const fight_tool::fighters& candidates, aimed_action deed);

// Fills `fight_plane::bullet_list` with that many rounds; `loaded` does not run after a refusal or a cancel.
void open_bullet_select(float kind, int rounds, std::function<void()> loaded);

}  // namespace qingya::player_turn
