/*
 * Plugs one object into the five screen interfaces, so that the rules run without a user interface
 * and a test can see what they showed. Calls from the rules arrive through the private overrides
 * and end up in public fields, which the test reads. Dialogs go the other way as well: the request
 * is parked in an optional until the test answers it, and the answer runs the callback that the
 * rules supplied.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/screens.hpp"

namespace qingya {

// Stands in for every screen while it lives, and records what the rules asked for.
class fake_screens : message_view, dialog_view, main_screen_view, panel_view, battle_view {
public:
    // The bases are private, so the pointers can be made only inside the class. Lifetimes must not
    // overlap: the destructor resets the whole set, whichever object filled it.
    fake_screens() { attached_screens() = {this, this, this, this, this}; }
    ~fake_screens() override { attached_screens() = {}; }

    std::vector<std::string> toasts;
    // Holds only what came after the last clear_log.
    std::vector<std::string> log;
    // The names of the operations that open or close something, in order. Plain updates are not recorded.
    std::vector<std::string> calls;
    std::string dead_text;
    std::string choice_text;
    // Set by start_store, which leaves no entry in `calls`.
    std::optional<shop> opened_shop;

    // The dialogs that wait for an answer.
    std::optional<question> asked;
    std::optional<item_choice> item_picker;
    std::optional<number_choice> number_picker;

    // Each closes its dialog and answers it.
    void confirm() { std::exchange(asked, std::nullopt).value().sure(); }
    // The slot is emptied before the callback runs, so a callback that opens another dialog of the
    // same kind does not lose it. With nothing waiting, value() throws std::bad_optional_access.
    void pick_item(ref<item> entry) { std::exchange(item_picker, std::nullopt).value().picked(entry); }
    void pick_number(int value) { std::exchange(number_picker, std::nullopt).value().picked(value); }

    // Whether some toast, or some line of the log, holds `part`. Line breaks do not count.
    bool toasted(const std::string& part) const;
    bool logged(const std::string& part) const;

private:
    void tips(const std::string& text, float) override { toasts.push_back(text); }
    void add_log_line(const std::string& line) override { log.push_back(line); }
    void clear_log() override { log.clear(); }
    void show_dead_plane(const std::string& text) override { dead_text = text; }
    void load_title_scene() override { calls.push_back("load_title_scene"); }
    void load_game_scene() override { calls.push_back("load_game_scene"); }

    // A second question replaces one that is still unanswered.
    void ask(question q) override { asked = std::move(q); }
    // Only the text is kept. The choices and their actions are dropped, so a test cannot answer
    // this dialog here.
    void dis_event(const std::string& info, std::vector<std::pair<std::string, action>>) override {
        choice_text = info;
    }
    void select_item(item_choice choice) override { item_picker = std::move(choice); }
    void select_num(number_choice choice) override { number_picker = std::move(choice); }

    void update_time_text() override {}
    void update_hp_mp_slider() override {}
    void update_power_slider() override {}
    void update_player_money() override {}
    void update_place_text() override {}
    void update_task_tips() override {}
    void update_ez_place_button() override {}
    void start_map_ui() override {}
    void open_ac_plane() override { calls.push_back("open_ac_plane"); }
    void update_ac_plane() override {}
    void open_power_rank_up_plane() override { calls.push_back("open_power_rank_up_plane"); }
    void update_event_window() override {}
    void update_talk() override {}

    void update_character_plane() override {}
    void update_jiaohu() override {}
    void hide_character_plane() override { calls.push_back("hide_character_plane"); }
    void start_store(shop which) override { opened_shop = which; }
    void start_paimai() override { calls.push_back("start_paimai"); }
    void open_liandan_plane() override { calls.push_back("open_liandan_plane"); }
    void open_creat_item_plane(const std::vector<material>&) override { calls.push_back("open_creat_item_plane"); }
    void open_creat_food() override { calls.push_back("open_creat_food"); }
    void open_fulu_plane(int) override { calls.push_back("open_fulu_plane"); }
    void display_home() override { calls.push_back("display_home"); }
    void update_home() override {}

    void open_battle() override { calls.push_back("open_battle"); }
    void close_battle() override { calls.push_back("close_battle"); }
    void update_tiles() override {}
    void update_battle_log() override {}
    void add_pain_num(ref<fight_block>, const std::string&, color, bool) override {}
};

}  // namespace qingya
