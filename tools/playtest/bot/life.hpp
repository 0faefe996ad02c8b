#pragma once

#include "playtest/bot/bot.hpp"

namespace qingya::playtest {

// Plays whole lives, from the title scene to the completed rebirth.
report play_lives(driver& hands, const bot_options& options);

}  // namespace qingya::playtest
