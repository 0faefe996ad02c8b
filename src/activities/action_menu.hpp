#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ac_event.hpp"
#include "core/screens.hpp"

namespace qingya {

// One button of the action menu or of the quick place buttons. Its cost is fixed when it is made.
struct offered_action {
    std::string caption;
    int cost = 0;
    action effect;
    // Spent by the effect itself, after a check of its own; the button shows it with `cost`.
    int cost_within = 0;

    offered_action(std::string s, int ac_point, action a)
        : caption(std::move(s)), cost(ac_point), effect(std::move(a)) {}
    // Puts the event at the head of the queue; an id of 0 or less only spends the cost.
    offered_action(std::string s, int ac_point, int event);
    offered_action(const ac_event& ae) : offered_action(ae.name, ae.ac_cost, ae.event_id) {}

    // Spends the cost, which may pass months, and then has its effect.
    void take() const;
    // What the player pays in all.
    int shown_cost() const { return cost + cost_within; }
};

using action_list = std::vector<offered_action>;

namespace action_menu {

// Personal life, cultivation, sect, faction and the current place.
inline constexpr int column_count = 5;
// Fills a column that has no action.
inline constexpr const char* placeholder_caption = "<color=#796c67>无行动</color>";

// Whether the player may act; when not, a toast says so.
bool check_can_ac();
// Whether the player may travel; when not, a toast says so.
bool check_can_move();

std::array<action_list, column_count> columns();

// The operation of the giant-snake trail's row.
void follow_snake_trail();

}  // namespace action_menu
}  // namespace qingya
