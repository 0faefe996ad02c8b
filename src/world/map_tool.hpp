#pragma once

#include "core/enums.hpp"
#include "core/fwd.hpp"
#include "core/pairs.hpp"
#include "platform/ref.hpp"

#include <string>
#include <vector>

namespace qingya::map_tool {

// Sets up the regions, the open places and the opening shop stock of a new game.
void map_start();

// Creates and sets up the record of a place; null when it already has one.
ref<place_entity> start_pe(int id);

void unlock_map(int id);

// Takes a place out of the world: its record and its entry in the region list.
void remove_place(int id);

// Paying for the journey may pass months. The map screen hides itself before it calls this.
void move_to_place(int place, bool cost_ac, bool open_place_ac);

// Action points for a journey; `is_text` logs a discount.
int get_move_cost(int start, int end, bool is_text);

// The region whose list holds the place; the central region when none does.
map_type get_place_zhou(int place);
std::string get_zhou_name(map_type zhou);
map_type get_zhou_type(const std::string& name);

// The places that can be explored, if asked only the unlocked ones.
std::vector<int> get_maoxian_list(bool is_remove_no_map);

doubles get_random_triangle_point(doubles a, doubles b, doubles c);

}  // namespace qingya::map_tool
