#pragma once

// What nearly every file of scripts needs. An action bound to a button may use its window; the callback of a picker
// or a question runs after the window has closed, and may not.
#include <string>

#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/npc.hpp"
#include "core/ids/place.hpp"
#include "core/ids/task.hpp"
#include "core/item.hpp"
#include "core/messages.hpp"
#include "core/pen_name.hpp"
#include "core/screens.hpp"
#include "events/event_entity.hpp"
#include "events/script_table.hpp"
#include "platform/numbers.hpp"
#include "platform/random.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/event_manager.hpp"
#include "world/task_manager.hpp"

namespace qingya {

// Has the event shown the next time the player travels to that place. Does nothing when the place is gone or locked.
void show_on_arrival(int place, int event);

// Replaces the text and takes every choice away, which leaves "确定".
void refuse(event_entity& window, const std::string& text);

// Puts items into the player's bag and returns their display name.
std::string give_item(item_type type, int id, int num = 1, item_rank rank = item_rank::none);

// False, with the usual toast, when the player has less.
bool pay_copper(int copper);

// Does nothing when that character is dead, hidden or not yet met.
void change_affinity(int character_id, int value);

// What a month of cultivation brings the player.
int base_gain();

// A passage of a record's text, and the words that stand for it on a path where its own would not hold.
struct rewording {
    const char* passage;
    const char* replacement;
};

// Rewrites one passage of the record's text. Does nothing when the passage is not there.
void reword(event_entity& window, const rewording& change);

// Whether this event has been shown to the player before, in this life.
bool seen_before(const event_entity& window);

// Scripts that are one step and nothing else, to be named in a table as they stand.
template <int Task>
void advance_task(event_entity&) {
    game().tam->process_task(Task);
}

template <int Points>
void spend_points(event_entity&) {
    game().remove_ac_point(Points);
}

// Puts the choices that `Script` adds above those of the record, so that the way out stands last.
template <event_script Script>
void before_own_choices(event_entity& window) {
    const auto own = window.this_event.select;
    window.claer_select();
    Script(window);
    for (const auto& [label, value] : own) window.add_select(label, value);
}

// For an event that may come again: from its second showing on, tells `Again` in place of the record's text.
template <const char* Again>
void retell_when_seen_before(event_entity& window) {
    if (seen_before(window)) window.this_event.info = Again;
}

template <shop Shop>
void first_button_opens(event_entity& window) {
    window.add_button_click(0, [] { panels().start_store(Shop); });
}

}  // namespace qingya
