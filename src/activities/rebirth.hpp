#pragma once

#include <string>

#include "core/screens.hpp"

// What a life leaves behind, between its end and the next one.
namespace qingya::rebirth {

// Keeps the slot, achievements and combos of the life that has just ended, and shows the death panel with `text`.
void dead_info(const std::string& text);

// Asks whether to complete the rebirth. If so: merges what was kept into the lasting records, deletes the life's
// slots, opens the closing dialog and calls `completed`, with which the death panel hides itself.
void ask_to_complete(action completed);

}  // namespace qingya::rebirth
