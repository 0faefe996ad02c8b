/*
 * Declares the screen that shows a battle and takes the battle's notices of change. The parts are
 * created by the constructor and kept as plain pointers for the screen's whole life; only the
 * tutorial comes and goes.
 */
#pragma once

#include "combat/fight_block.hpp"
#include "core/color_tool.hpp"
#include "platform/frame_loop.hpp"
#include "screens/main/game_manager.hpp"
#include "ui/ui.hpp"

namespace qingya {

class battle_log_window;
class battle_menu_view;
class battle_side;
class docked_battle_log;
class fighter_info_plane;
class floating_numbers;

// The view of `battle()`. While it is open it reads the battle's state once a frame.
class fight_screen : public ui::backdrop {
public:
    static constexpr layer home_layer = layer::battle;

    fight_screen();

    void open();
    void close();
    void update_tiles();
    // Only leaves a mark. The log is laid out by the next refresh().
    void update_log() { is_log_stale_ = true; }
    void add_pain_num(const ref<fight_block>& block, const std::string& text, color tint, bool is_crit);

private:
    void add_top_row();
    void teach();
    void refresh();
    void refresh_menu();
    void refresh_log();

    ui::button *player_realm_, *enemy_realm_, *speed_, *pause_;
    ui::label* title_;
    battle_side *players_, *enemies_;
    docked_battle_log* log_;
    battle_menu_view* menu_;
    floating_numbers* numbers_;
    battle_log_window* log_window_;
    fighter_info_plane* info_;
    // Tested before use, since the tutorial may be gone.
    ui::handle<> tutorial_;
    // Held from open() to close(); it keeps the call in every frame alive.
    frame_loop::ticket each_frame_;
    bool is_log_stale_ = true;
};

}  // namespace qingya
