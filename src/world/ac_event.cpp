/*
 * Finds events in a list and adds them to places. Both lookups return the first match as a pointer
 * into the caller's list, or null, so it must not be kept once that list changes.
 */
#include "core/ac_event.hpp"

#include <algorithm>

#include "world/data_manager.hpp"
#include "world/place_entity.hpp"

namespace qingya {

const ac_event* ac_event::find(const std::vector<ac_event>& list, int id) {
    const auto found = std::ranges::find(list, id, &ac_event::event_id);
    return found == list.end() ? nullptr : &*found;
}

const ac_event* ac_event::find(const std::vector<ac_event>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &ac_event::name);
    return found == list.end() ? nullptr : &*found;
}

void ac_event::add_map(int map_id, const std::string& n, int e, int a, bool is_trigger_remove, int remove_month) {
    const auto place = value_or(game().place_entitys, map_id);
    // An unknown place or an event already there leaves everything as it was, including the
    // removal records.
    if (!place || contains(place->ac_list, e)) return;
    place->ac_list.emplace_back(n, e, a);
    if (is_trigger_remove) place->trigger_remove.push_back(e);
    if (remove_month != -1) {
        place->time_remove_event.push_back({static_cast<float>(e), static_cast<float>(remove_month)});
    }
}

}  // namespace qingya
