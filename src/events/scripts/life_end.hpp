#pragma once

#include <string>

namespace qingya {

struct event_entity;

// The default "确定" takes no action, so the window must have a choice of its own.
void first_button_ends_life(event_entity& window, const std::string& cause);

// Takes every choice away but the one that ends the life.
void leave_only_death(event_entity& window, const std::string& cause);

}  // namespace qingya
