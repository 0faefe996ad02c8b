// The course of a battle: its clock, the end of each turn, and its end.

#include "combat/fight_plane.hpp"

#include <array>

#include "combat/fight_character.hpp"
#include "combat/skill_system.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/event.hpp"
#include "core/messages.hpp"
#include "core/scene_state.hpp"
#include "core/screens.hpp"
#include "events/event_entity.hpp"
#include "platform/text.hpp"
#include "world/area_scan_map.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

constexpr int longest_log = 5000;
constexpr std::array exploration_fights = {event_id::exploration_boss, event_id::exploration_fight,
                                           event_id::exploration_elite_fight};

// Five points, and one more for every three seconds of battle time.
int action_point_cost(int fixed_steps) { return fixed_steps / 150 + 5; }

void pay_for_battle(int cost) {
    game().remove_ac_point(cost);
    game_tips::update_text(text::format("这次战斗消耗了{0}行动力", cost), tips_type::character);
}

void drop_spent_talisman(const ref<fight_character>& fc, fight_lines& lines) {
    const ref<item> talisman = fc->now_fulu;
    if (!talisman || talisman->use_value() > 0) return;
    lines.push_back(fc->_name() + "因为符箓威能不足而解除符箓-" + talisman->_name());
    fc->base_character->this_bag->remove_entry(talisman);
    talisman->return_fulu(fc);
}

void finish_turn(fight_plane& plane, fight_lines& lines) {
    const ref<fight_character> fc = plane.now_run_fc;
    // Comes before the first death check, so a spent talisman is dropped even when its user fell
    // during the turn.
    drop_spent_talisman(fc, lines);
    if (fc->is_dead()) return;
    // This qi arrives before place_run, so it can help to pay for a realm: with 10 of 100 left, 20
    // are added before a cost of 25 is taken.
    if (fc->method()->mp_type == mp_type::zero) fc->change_mp(fc->max_mp * 0.2f);
    fc->process_buff_end_round();
    // A status may have killed it; a fallen combatant pays no upkeep and gets no round_end.
    if (fc->is_dead()) return;
    plane.place_run();
    fc->round_end(lines);
}

}  // namespace

fight_plane& fight_plane::instance() {
    static fight_plane plane;
    return plane;
}

void fight_plane::reset() {
    *this = {};
    // The time scale belongs to the frame loop, so clearing the members does not restore it.
    time_reset();
}

void fight_plane::fixed_step() {
    if (is_runing) return;
    ++ac_timer;
    ref<fight_block> next;
    // By index: a status that ticks may summon.
    for (const bool is_player : {true, false}) {
        for (std::size_t index = 0; index < side(is_player).size(); ++index) {
            const ref<fight_block> tile = side(is_player)[index];
            if (tile->is_dead) continue;
            // advance_gauge stands first so that the remaining gauges still move once next is
            // chosen. When two fill in the same step, the first in order is taken, players before
            // enemies.
            if (tile->advance_gauge() && !next) next = tile;
            tile->fc->process_time_buff();
        }
    }
    end_if_decided();
    // A ticking status may have felled next, or decided the battle, after next was chosen; hence
    // both checks.
    if (is_open() && next && !next->is_dead) next->runing();
}

void fight_plane::end_round() {
    if (!is_runing) return;
    fight_lines lines;
    guarded([&] { finish_turn(*this, lines); });
    temp_target.clear();
    is_runing = false;
    resume_time();
    fight_tool::process_fight_info(lines);
    update_fight_info("------");
    fight_info_length_check(longest_log);
    end_if_decided();
}

void fight_plane::remove_fallen() {
    const auto is_fallen = [](const ref<fight_block>& tile) { return tile->is_dead; };
    // The sum makes both erasures run; with || a fallen player tile would leave fallen enemies in
    // their list.
    if (std::erase_if(players, is_fallen) + std::erase_if(enemys, is_fallen) > 0) battle_screen().update_tiles();
}

void fight_plane::end_if_decided() {
    remove_fallen();
    // With both sides empty the battle counts as lost.
    if (players.empty() || enemys.empty()) end_battle(players.empty() ? battle_result::lost : battle_result::won);
}

void fight_plane::end_battle(battle_result result) {
    if (!is_open()) return;
    // Cleared first, since is_open reads it: a call made from one of the steps below returns at
    // once instead of settling twice.
    clock_ = nullptr;
    is_runing = false;
    run_plane.hide();
    time_reset();
    for (const bool is_player : {true, false}) {
        for (const ref<fight_block>& tile : side(is_player)) tile->fc->set_temp_hp();
    }
    battle_screen().close_battle();
    settle(result);
}

void fight_plane::settle(battle_result result) {
    // No story window opens meanwhile, so that the outcome is read before whatever it, or a passing month, sets off.
    const bool was_eventing = std::exchange(event_entity::is_eventing, true);
    event_batch story;

    // An exploration owes its points until it ends, which the outcome may bring about. Any other battle pays after
    // its outcome: paying may pass a month, and the outcome has to find the world as it was fought in.
    const int cost = action_point_cost(std::exchange(ac_timer, 0));
    const bool is_exploring = contains(exploration_fights, fight_id);
    if (is_exploring) guarded([&] { game().now_area_scan_map->ac_point += 2 * cost; });
    guarded([&] { story = result == battle_result::fled ? run_end() : fight_end(result == battle_result::won); });
    if (!is_exploring) guarded([&] { pay_for_battle(cost); });

    event_entity::is_eventing = was_eventing;
    if (!scene().life_ended) game().em->insert_array_event(story);
}

bool fight_plane::refuse_while_acting() {
    // resume_time does not look at is_runing, so a toggle let through here would set time going in
    // the middle of an action.
    if (is_runing) update_fight_info("在人物行动时无法使用");
    return is_runing;
}

void fight_plane::toggle_speed() {
    if (refuse_while_acting()) return;
    is_double_speed = !is_double_speed;
    is_stop_time = false;
    resume_time();
}

void fight_plane::toggle_pause() {
    if (refuse_while_acting()) return;
    is_stop_time = !is_stop_time;
    resume_time();
}

void fight_plane::time_reset() {
    is_double_speed = is_stop_time = false;
    resume_time();
}

// Pause outranks double speed, whose flag survives it, so lifting the pause returns to 2.
void fight_plane::resume_time() { frames().time_scale = is_stop_time ? 0 : is_double_speed ? 2 : 1; }

void fight_plane::update_fight_info(const std::string& line) {
    fight_info.add_string(line + "\n", true, false);
    battle_screen().update_battle_log();
}

void fight_plane::fight_info_length_check(int length) {
    constexpr int slack = 1000;
    const std::string& log = fight_info.get_string();
    const int total = text::length(log);
    if (total <= length) return;
    std::size_t tail = 0;
    // Characters are counted but bytes are cut: 5200 characters against a length of 5000 drop
    // 1200, leaving 4000. The rest of the cut line goes too, so the log starts on a whole line.
    // The slack keeps the trimming from happening again at every new line.
    for (int dropped = total - (length - slack); dropped > 0; --dropped) tail += text::character_size(log, tail);
    fight_info.set_string(log.substr(log.find('\n', tail) + 1), false, false);
    battle_screen().update_battle_log();
}

}  // namespace qingya
