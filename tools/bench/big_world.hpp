#pragma once

#include "playtest/driver/driver.hpp"

// What the benchmarks measure on: the real screens at 1560x720, and a big world with an estate, a sect and a faction.
namespace qingya::bench {

playtest::driver& user();

// Loads that world as it stands in the given year, with no window open. Each year's world is grown once.
void enter_year(int year);

// Keeps story windows shut, for measuring what happens behind them.
void hold_story_windows();

}  // namespace qingya::bench
