/*
 * Provides small helpers that the event scripts share for changing a window, the player's
 * belongings and other characters. Lookups that find nothing are passed over quietly, so callers
 * need no test of their own. Those that change a window work on its text and options in place,
 * while gifts and payments act on the current player at once.
 */
#include "events/scripts/script_tools.hpp"

#include "core/power_rank.hpp"
#include "world/place_entity.hpp"

namespace qingya {

void show_on_arrival(int place, int event) {
    if (const auto there = value_or(game().place_entitys, place)) add_unique(there->enter_triger, event);
}

// Replaces the passage wherever it occurs in the current text, so it must run after that text is
// set.
void reword(event_entity& window, const rewording& change) {
    window.this_event.info = text::replace_all(window.this_event.info, change.passage, change.replacement);
}

bool seen_before(const event_entity& window) { return contains(game().event_history, window.this_event.id); }

void refuse(event_entity& window, const std::string& text) {
    window.this_event.info = text;
    window.claer_select();
}

std::string give_item(item_type type, int id, int num, item_rank rank) {
    player_bag().add_item(type, id, num, rank);
    // Returns the name for the caller's message.
    return item_name(type, id, rank);
}

// The amount is given as positive and negated here. The result tells callers such as
// ask_whereabouts whether to go on.
bool pay_copper(int copper) { return game().player->change_money(-money::from_copper(copper)); }

void change_affinity(int character_id, int value) {
    if (const auto other = character_tool::find_character_by_id(character_id)) {
        other->change_heart_value(game().player, value);
    }
}

int base_gain() {
    const auto player = game().player;
    return player->process_xiulian(power_rank_tool::get_base_xiulian(player->max_rank()));
}

}  // namespace qingya
