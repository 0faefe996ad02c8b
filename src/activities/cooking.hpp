#pragma once

#include <string>
#include <vector>

#include "activities/crafting_bench.hpp"

// Dishes cost ingredients, but no action points.
namespace qingya::cooking {

std::vector<ref<item>> known_dishes();
std::string description(const ref<item>& dish);
std::vector<ingredient_row> rows(const item& dish);
// One portion. `dish` is null when none is chosen.
void creat_food(const ref<item>& dish);

}  // namespace qingya::cooking
