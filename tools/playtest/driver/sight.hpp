#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/node.hpp"

// What a player can see of the nodes, and reach.
namespace qingya::playtest {

// From back to front.
std::vector<ui::node*> shown_nodes(ui::node& root);

// A point of the canvas at which the pointer would land on `target` as things stand.
std::optional<ui::point> exposed_point(ui::node& root, ui::node& target);

// The same, after scrolling it into view if need be.
std::optional<ui::point> aim(ui::node& root, ui::node& target);

// Exposed now, or out of view in a list or sheet that is.
bool is_reachable(ui::node& root, ui::node& target);

ui::node* match_caption(const std::vector<ui::node*>& candidates, const std::string& wanted);

std::string on_one_line(const std::string& text);

}  // namespace qingya::playtest
