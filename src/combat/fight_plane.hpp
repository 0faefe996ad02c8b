#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "combat/battle_menu.hpp"
#include "combat/fight_block.hpp"
#include "combat/fight_place.hpp"
#include "core/fwd.hpp"
#include "core/material.hpp"
#include "core/rich_text.hpp"
#include "platform/frame_loop.hpp"
#include "platform/ref.hpp"
#include "world/event_manager.hpp"

namespace qingya {

enum class battle_result { won, lost, fled };

// The running battle: its sides, clock, realms and log. It needs no screen; `battle_screen()` is
// told what happens. Every combatant, fallen or not, lives until the next battle starts.
struct fight_plane {
    std::vector<ref<fight_block>> players;
    std::vector<ref<fight_block>> enemys;
    int fight_id = 0;
    ref<fight_data> definition;        // What is being fought, whatever is prepared meanwhile.
    ref<fight_character> first_enemy;  // As the sides stood at the start.
    float ordinary_speed = 0;          // The gauge maximum that every tile starts with.
    ref<fight_character> now_run_fc;
    bool is_runing = false;  // A combatant is acting, and time stands still.
    bool is_double_speed = false;
    bool is_stop_time = false;
    int ac_timer = 0;              // Fixed steps so far; they decide the cost in action points.
    string_key_system fight_info;  // The log.
    fight_place_type base_type = fight_place_type::none;
    fight_place player_place;
    fight_place enemy_place;
    battle_menu run_plane;
    std::vector<ref<fight_character>> temp_target;       // The first pick of a two-step skill.
    std::vector<std::pair<ref<item>, int>> bullet_list;  // Ammunition for the next shot.
    std::map<const fight_character*, std::vector<material>> fly_sword_dic;

    static fight_plane& instance();

    // Opens the battle prepared in `game().f_data`.
    void start_fight(int id);
    bool is_open() const { return clock_ != nullptr; }
    // Closes the acting combatant's turn, and the battle when a side is empty.
    void end_round();
    // Closes the battle, runs its outcome and charges the action points.
    void end_battle(battle_result result);
    // Forgets the battle without any outcome, as when its game is left.
    void reset();

    ref<fight_block> add_new_fb(ref<character> c, bool is_player, bool is_summon = false);
    std::vector<ref<fight_block>>& side(bool is_player) { return is_player ? players : enemys; }

    void toggle_speed();
    void toggle_pause();
    void time_reset();

    void update_fight_info(const std::string& line);
    void fight_info_length_check(int length);

    // Qi realms (fight_place.cpp)
    fight_place& place_of(bool is_player) { return is_player ? player_place : enemy_place; }
    // Lays a realm over one side; `opener` is null for the ground.
    void change_place(fight_place_type type, ref<fight_character> opener, bool is_player);
    void place_run();

    // The player's turn and the outcomes
    // Offers the acting combatant's actions; the chosen one calls `end_round` or `end_battle`.
    void display_run_plane();
    // These apply the outcome and return the story windows that tell of it.
    event_batch fight_end(bool result);
    event_batch run_end();

private:
    void set_gauges();
    void lay_ground();
    void fixed_step();
    void remove_fallen();
    void end_if_decided();
    void fight_close_process();
    void settle(battle_result result);
    void resume_time();
    bool refuse_while_acting();
    void process_place(const fight_place& realm, bool is_new, bool is_player);

    frame_loop::ticket clock_;
    std::vector<ref<fight_block>> all_blocks_;
};

inline fight_plane& battle() { return fight_plane::instance(); }

}  // namespace qingya
