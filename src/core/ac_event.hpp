#pragma once

#include <string>
#include <vector>

#include "platform/record.hpp"

namespace qingya {

// An action that a place, a faction, a sect or a character offers.
struct ac_event {
    // Queued when the action is taken; 0 or less queues nothing.
    int event_id = 0;
    std::string name;
    int ac_cost = 0;
    QINGYA_FIELDS(ac_event, event_id, name, ac_cost)

    ac_event() = default;
    ac_event(std::string n, int e, int a) : event_id(e), name(std::move(n)), ac_cost(a) {}

    // The first such action, or null. It points into the list.
    static const ac_event* find(const std::vector<ac_event>& list, int id);
    static const ac_event* find(const std::vector<ac_event>& list, const std::string& name);
    static bool contains(const std::vector<ac_event>& list, int id) { return find(list, id) != nullptr; }
    static bool contains(const std::vector<ac_event>& list, const std::string& name) {
        return find(list, name) != nullptr;
    }

    // Offers an action at a place, unless the place offers that event already or is gone. With `is_trigger_remove` it
    // disappears once its event has been shown there; with a `remove_month` other than -1, after that many months.
    static void add_map(int map_id, const std::string& n, int e, int a, bool is_trigger_remove, int remove_month = -1);
};

}  // namespace qingya
