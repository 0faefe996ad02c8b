#pragma once

#include <string>
#include <vector>

#include "core/fwd.hpp"
#include "world/default_danfang.hpp"

// Pill recipes as cards: the book of known ones, those that the player saved, and the latest brews.
// Whatever changes a list reads its file first, so a damaged file throws a `failure` and is left as it is.
namespace qingya::recipe_cards {

// One card for each recipe that the player knows.
std::vector<default_danfang> book();
default_danfang record_of(const ref<item>& pill, const std::vector<ref<item>>& herbs);

void set_deafult_danfnag(const default_danfang& recipe);
// `recipe` comes from the saved list as it is now.
void delete_danfang(const default_danfang& recipe);
void add_to_history(const std::vector<default_danfang>& brews);

// For a column that runs downwards.
std::string upright(const std::string& line);
// One upright line for each kind and rank of herb. In the book (`danshucanjuan`), red herbs are written in red.
std::vector<std::string> material_lines(const default_danfang& recipe, bool dis_rank, bool danshucanjuan);

}  // namespace qingya::recipe_cards
