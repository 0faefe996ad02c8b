/*
 * Plays a dialogue in a single shared panel, from loading its lines to running what follows the
 * last one. start_talk resolves the speakers and prepares the texts, then each line is typed by a
 * step that schedules its own successor. A click either completes the line or moves the index on,
 * and going past the last line closes the panel and runs the ending registered for that dialogue,
 * if it has one.
 */
#include "events/talk_system.hpp"

#include "core/character.hpp"
#include "core/character_tool.hpp"
#include "core/ids/event.hpp"
#include "core/ids/place.hpp"
#include "core/ids/talk.hpp"
#include "core/ids/task.hpp"
#include "core/screens.hpp"
#include "core/textasset_datas.hpp"
#include "events/event_entity.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/event_manager.hpp"
#include "world/map_tool.hpp"
#include "world/task_manager.hpp"

namespace qingya {
namespace {

constexpr float seconds_per_character = 0.1f;

// Tags, such as those around the player's name, take no time to type and are never shown in part.
std::size_t past_tags(const std::string& s, std::size_t at) {
    while (at < s.size() && s[at] == '<' && s.find('>', at) != std::string::npos) at = s.find('>', at) + 1;
    return at;
}

void wake_after_rescue() {
    const auto player = game().player;
    player->change_mp(player->max_mp);
    player->change_hp(player->max_hp);
    game().em->add_event(event_id::path_choice);
}

void set_out_for_toad_demon() {
    game().tam->process_task(task_id::hear_of_toad_demon);
    game().tam->add_task(task_id::toad_demon);
    map_tool::unlock_map(place_id::toad_ravine);
}

void find_foundlings_pearl() { game().em->add_event(event_id::foundling_pearl); }

// What happens once a dialogue has closed, by its id. Dialogues not listed here simply close.
const std::map<int, void (*)()> endings = {
    {talk_id::opening_rescue, wake_after_rescue},
    {talk_id::toad_demon_errand, set_out_for_toad_demon},
    {talk_id::foundling_secret, find_foundlings_pearl},
};

}  // namespace

talk_data talk_data::get_list_by_id(int id) { return textasset_datas::record<talk_data>("talk_data", id); }

talk_system& talk_system::instance() {
    static talk_system panel;
    return panel;
}

void talk_system::start_talk(int id) {
    talk_list = talk_data::get_list_by_id(id);
    index = 0;
    cd.clear();
    for (double_string& line : talk_list.data) {
        const auto speaker = text::try_parse_int(line.s1);
        // Each numeric speaker is looked up once per dialogue. The entry is stored even when
        // nobody is found, because get_character reads it with at().
        if (speaker && !cd.contains(*speaker)) cd[*speaker] = character_tool::find_character_by_id(*speaker);
        line.s2 = event_entity::process_special_text(line.s2);
    }
    // A dialogue without lines never opens, but its ending still runs.
    if (talk_list.data.empty()) return end_talk();
    is_open = true;
    display_text(talk_list.data.front().s2);
}

void talk_system::click() {
    if (!is_open) return;
    if (!is_display) return next_talk();
    // The scheduled step has to go first; if it still ran, it would cut the completed line back to
    // a prefix.
    typing.reset();
    is_display = false;
    talk_text = talk_list.data.at(index).s2;
    main_screen().update_talk();
}

void talk_system::next_talk() {
    index += 1;
    if (index >= count_of(talk_list.data)) return end_talk();
    display_text(talk_list.data.at(index).s2);
}

std::string talk_system::get_character() {
    const std::string& speaker = talk_list.data.at(index).s1;
    const auto id = text::try_parse_int(speaker);
    // Sets the portrait as a side effect: null for a speaker given by name, and for an id whose
    // character was not found.
    left_image = id ? cd.at(*id) : nullptr;
    if (!id) return speaker;
    // Somebody who has left the world still speaks under their own name.
    return left_image ? left_image->name : character_tool::load_npc_by_id(*id)->name;
}

void talk_system::display_text(const std::string& s) {
    talk_text.clear();
    talker_name_text = get_character();
    type_from(s, 0);
}

void talk_system::type_from(const std::string& s, std::size_t at) {
    is_display = at < s.size();
    if (is_display) {
        // For "<b>Hi</b>" the first step skips to position 3 and shows "<b>H"; the second adds the
        // i together with the closing tag. A further step then finds the end and clears
        // is_display.
        const std::size_t letter = past_tags(s, at);
        const std::size_t next = letter < s.size() ? past_tags(s, letter + text::character_size(s, letter)) : letter;
        talk_text = s.substr(0, next);
        typing = frames().after(seconds_per_character, [this, s, next] { type_from(s, next); });
    }
    main_screen().update_talk();
}

void talk_system::end_talk() {
    // Looked up before discard, which resets talk_list and its id. The ending itself runs last, so
    // whatever it starts finds the panel already cleared.
    const auto ending = endings.find(talk_list.id);
    discard();
    main_screen().update_talk();
    if (ending != endings.end()) ending->second();
}

void talk_system::discard() { *this = {}; }

}  // namespace qingya
