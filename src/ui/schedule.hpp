#pragma once

#include "ui/node.hpp"

// Work that nodes leave for later. It is dropped when its owner is removed, and each piece runs guarded.
namespace qingya::ui::schedule {

// Runs every frame until it returns false or fails.
void each_frame(node& owner, std::function<bool(double seconds)> step);
void each_press(node& owner, action handler);
// Painting ahead of need, in slices of a few milliseconds: `slice` is called until it returns false. Each frame gives
// all such work a small allowance, what is `urgent` first.
void in_spare_time(node& owner, std::function<bool()> slice, bool urgent = false);
void destroy_later(std::unique_ptr<node> removed);

void run_frame(double seconds);
void use_spare_time();
void run_press();
void destroy_removed();

}  // namespace qingya::ui::schedule
