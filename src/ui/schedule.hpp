#pragma once

#include "ui/node.hpp"

// Work that nodes leave for later. It is dropped when its owner is removed, and each piece runs guarded.
namespace qingya::ui::schedule {

// Runs every frame until it returns false or fails.
void each_frame(node& owner, std::function<bool(double seconds)> step);
void each_press(node& owner, action handler);
void destroy_later(std::unique_ptr<node> removed);

void run_frame(double seconds);
void run_press();
void destroy_removed();

}  // namespace qingya::ui::schedule
