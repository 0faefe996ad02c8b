#pragma once

#include <string>
#include <vector>

#include "core/enums.hpp"
#include "core/screens.hpp"

// Asks for several items in a row. The picks collect in the game's `temp_item_list`, null for the empty row.
// `done` runs after `times` picks, or earlier when nothing is left to pick; it does not run after a cancel.
namespace qingya::item_picker {

void more_item_select(const std::string& title, int times, std::vector<ref<item>> candidates, action done,
                      bool can_cancle, bool can_null, bool element_point);
// The candidates are the player's items of these types.
void more_item_select(const std::string& title, int times, const std::vector<item_type>& types, action done,
                      bool can_cancle, bool can_null, bool element_point);

}  // namespace qingya::item_picker
