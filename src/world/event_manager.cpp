/*
 * Queues story events and free texts and opens them one window at a time. `event_list` holds ids,
 * with `free_text` marking a text whose words and author wait in two parallel lists, so all three
 * must change together at the same end. The adding methods first turn away what may not enter,
 * then usually call `creat_event`, which takes the head entry and opens it. The text and author
 * are taken separately, through `get_temp_info` and `get_temp_author`.
 */
#include "world/event_manager.hpp"

#include <ranges>

#include "combat/fight_plane.hpp"
#include "core/ids/event.hpp"
#include "events/event_entity.hpp"
#include "platform/log.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/game_event.hpp"

namespace qingya {
namespace {

void report_unknown(int id) { log_error(text::format("There is no event {0}", id)); }

// The events that can still be queued while the player is in prison.
bool reaches_prison(int id) {
    return id == event_id::prison_month || id == event_id::death_row_month || id == event_id::death ||
           id == event_id::old_age;
}

bool admits(int id) {
    // A negative id would be taken for a free text, and shift every later text onto the wrong entry.
    if (id < 0) {
        report_unknown(id);
        return false;
    }
    return !game().is_zuolao || reaches_prison(id);
}

// An empty list yields a default value, so asking for a text when none waits gives an empty
// string.
template <class T>
T pop_front(std::vector<T>& list) {
    if (list.empty()) return {};
    T first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

}  // namespace

void event_manager::add_event(int id, bool is_triger) {
    if (!admits(id)) return;
    event_list.push_back(id);
    if (is_triger) creat_event();
}

void event_manager::insert_event(int id, bool is_triger) {
    if (!admits(id)) return;
    event_list.insert(event_list.begin(), id);
    if (is_triger) creat_event();
}

void event_manager::add_temp_event(const std::string& s, const std::string& a, bool is_triger) {
    if (game().is_zuolao) return;
    event_list.push_back(free_text);
    temp_event_info.push_back(s);
    temp_event_author.push_back(a);
    if (is_triger) creat_event();
}

void event_manager::insert_temp_event(const std::string& s, const std::string& a, bool is_triger) {
    if (game().is_zuolao) return;
    zuolao_ite(s, a);
    if (is_triger) creat_event();
}

// The marker becomes the first in the queue, so its text and author must become the first of
// theirs. There is no prison test here; `insert_temp_event` makes it before calling.
void event_manager::zuolao_ite(const std::string& s, const std::string& a) {
    event_list.insert(event_list.begin(), free_text);
    temp_event_info.insert(temp_event_info.begin(), s);
    temp_event_author.insert(temp_event_author.begin(), a);
}

void event_manager::insert_array_event(const event_batch& list) {
    // Each insertion goes to the head, so the batch is walked backwards: A, B, C go in as C, B, A
    // and are shown as A, B, C.
    for (const auto& [is_id, content, author] : std::views::reverse(list)) {
        if (is_id) {
            // Opening is held back until the whole batch is in; otherwise the last entry, inserted
            // first, would open first.
            insert_event(text::parse_int(content), false);
        } else {
            insert_temp_event(content, author, false);
        }
    }
    creat_event();
}

void event_manager::creat_event() {
    // A wound can queue a death in mid-battle; the battle's end opens whatever has gathered.
    if (battle().is_open()) return;
    // Goes round again only after an id without a record; the first entry that can be opened ends
    // the loop.
    while (!event_list.empty() && !event_entity::is_eventing) {
        // The entry leaves the queue before its window opens, so `contains_event` does not report
        // the event being shown unless it is queued again.
        const int id = pop_front(event_list);
        if (id == free_text || game_event::exists(id)) return event_entity::open(id);
        report_unknown(id);
    }
}

std::string event_manager::get_temp_info() { return pop_front(temp_event_info); }

std::string event_manager::get_temp_author() { return pop_front(temp_event_author); }

bool event_manager::contains_event(int id) const { return contains(event_list, id); }

// All three lists go together: a text left behind would be shown for the next marker queued.
void event_manager::clear_all_event() {
    event_list.clear();
    temp_event_info.clear();
    temp_event_author.clear();
}

void tell_next(const std::string& text, const std::string& author) { game().em->insert_temp_event(text, author); }

void tell_later(const std::string& text, const std::string& author) { game().em->add_temp_event(text, author); }

}  // namespace qingya
