#pragma once

#include "activities/action_menu.hpp"

// The buttons on the main screen's landscape: the shops nearby, and the other places of the same area.
namespace qingya::quick_places {

inline constexpr int max_buttons = 10;

// Button k stands at the screen's position k. Shops respect `can_ac` and journeys `can_move_map` when pressed.
action_list buttons();

}  // namespace qingya::quick_places
