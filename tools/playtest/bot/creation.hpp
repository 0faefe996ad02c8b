#pragma once

#include "playtest/bot/bot.hpp"

namespace qingya::playtest {

// Clears the legend and the announcement away from the title menu.
void reach_title_menu(bot& b);

// From the title scene through name, world and talents to the first story window.
void create_character(bot& b);

}  // namespace qingya::playtest
