/*
 * Looks up rows of the "event" table by id and builds the texts that go with an event.
 */
#include "world/game_event.hpp"

#include "core/base_tool.hpp"
#include "core/textasset_datas.hpp"

namespace qingya {

bool game_event::exists(int id) {
    const auto& table = textasset_datas::records<game_event>("event");
    // A row counts as an event when it carries its own index as id and has a name. The range test
    // comes first, so a negative id never indexes the table.
    return id >= 0 && id < count_of(table) && table[id].id == id && !table[id].name.empty();
}

game_event game_event::get_event_by_id(int id) { return textasset_datas::record<game_event>("event", id); }

void game_event::add_tips(const std::string& s) { tips += tips.empty() ? s : "," + s; }

std::string game_event::get_reward_string() const { return base_tool::get_reward_string(reward); }

}  // namespace qingya
