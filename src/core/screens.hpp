#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/color_tool.hpp"
#include "core/fwd.hpp"
#include "platform/ref.hpp"

// Everything that the rules may ask of the screens. The screens implement these; tests use one recording fake.
// An "update" operation passes no values: the screen reads what it shows from the game state.
namespace qingya {

using action = std::function<void()>;

// Lives as long as the program, above both scenes.
class message_view {
public:
    virtual ~message_view() = default;

    virtual void tips(const std::string& wrapped_text, float seconds) = 0;
    // The message log: each line comes with its tag and without a line break.
    virtual void add_log_line(const std::string& line) = 0;
    virtual void clear_log() = 0;
    virtual void show_dead_plane(const std::string& text) = 0;

    // The present scene goes at the end of the frame.
    virtual void load_title_scene() = 0;
    virtual void load_game_scene() = 0;
};

struct question {
    std::string title_text;
    std::string text;
    action sure;
    action cancle = [] {};
    std::string sure_text = "确定";
    std::string cancle_text = "返回";
};

struct item_choice {
    std::string title;
    std::vector<ref<item>> items;
    // Called after the picker has closed, with the very entry that was picked; with null for the empty row.
    std::function<void(ref<item>)> picked;
    bool can_cancle = true;
    bool can_null = false;
    bool element_point = false;
};

struct number_choice {
    std::string title;
    int min = 0;
    int max = 0;
    // Called after the picker has closed.
    std::function<void(int)> picked;
    // The live text for a value; may be empty.
    std::function<std::string(int)> effect_text;
    ref<item> shown_item;
    bool can_cancle = true;
};

class dialog_view {
public:
    virtual ~dialog_view() = default;

    virtual void ask(question asked) = 0;
    virtual void dis_event(const std::string& info, std::vector<std::pair<std::string, action>> select) = 0;
    virtual void select_item(item_choice choice) = 0;
    virtual void select_num(number_choice choice) = 0;
};

class main_screen_view {
public:
    virtual ~main_screen_view() = default;

    // The date and the action points.
    virtual void update_time_text() = 0;
    virtual void update_hp_mp_slider() = 0;
    virtual void update_power_slider() = 0;
    virtual void update_player_money() = 0;
    virtual void update_place_text() = 0;
    virtual void update_task_tips() = 0;
    virtual void update_ez_place_button() = 0;
    // Places were unlocked, moved or removed.
    virtual void start_map_ui() = 0;

    // Rebuilds and shows the action menu.
    virtual void open_ac_plane() = 0;
    // Rebuilds the action menu, and the breakthrough and task screens, only where they are shown.
    virtual void update_ac_plane() = 0;
    virtual void open_power_rank_up_plane() = 0;

    // The story window or the dialogue has opened, changed or closed.
    virtual void update_event_window() = 0;
    virtual void update_talk() = 0;
};

enum class shop { map, organization, team, qibingge, lingjuan, linglangpu, wenyuanzhai, tianwujiuzhuang };

class panel_view {
public:
    virtual ~panel_view() = default;

    // Redraws the character sheet, or its interaction menu, only if it is shown.
    virtual void update_character_plane() = 0;
    virtual void update_jiaohu() = 0;
    virtual void hide_character_plane() = 0;

    virtual void start_store(shop which) = 0;
    virtual void start_paimai() = 0;
    virtual void open_liandan_plane() = 0;
    virtual void open_creat_item_plane(const std::vector<material>& recipes) = 0;
    virtual void open_creat_food() = 0;
    virtual void open_fulu_plane(int fulu_id) = 0;

    virtual void display_home() = 0;
    // Redraws the home screen only if it is shown.
    virtual void update_home() = 0;
};

class battle_view {
public:
    virtual ~battle_view() = default;

    virtual void open_battle() = 0;
    virtual void close_battle() = 0;
    // A combatant has joined or left the open battle. Bars, names and realms change without notice.
    virtual void update_tiles() = 0;
    // May come before the battle is opened.
    virtual void update_battle_log() = 0;
    virtual void add_pain_num(ref<fight_block> tile, const std::string& text, color tint, bool is_crit) = 0;
};

// Whoever implements an interface sets its entry here, and clears it before going away.
struct screen_set {
    message_view* messages = nullptr;
    dialog_view* dialogs = nullptr;
    main_screen_view* main_screen = nullptr;
    panel_view* panels = nullptr;
    battle_view* battle = nullptr;
};
screen_set& attached_screens();

// Each throws when no such screen is attached.
message_view& messages();
dialog_view& dialogs();
main_screen_view& main_screen();
panel_view& panels();
battle_view& battle_screen();

}  // namespace qingya
