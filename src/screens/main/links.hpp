#pragma once

#include "core/screens.hpp"

// What the rules ask of the game scene, passed on to the screen that does it.
namespace qingya {

main_screen_view& main_screen_link();
panel_view& panels_link();
battle_view& battle_link();

}  // namespace qingya
