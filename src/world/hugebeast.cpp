/*
 * Leads a great beast through its hunt, from being tracked down to being hunted and then dead.
 * Gathered progress ends the search and lost health ends the hunt; both go through change_state,
 * which moves one step on and sets the timer for the new stage.
 */
#include "world/hugebeast.hpp"

#include <algorithm>

#include "core/character.hpp"
#include "core/ids/beast.hpp"
#include "core/ids/event.hpp"
#include "core/ids/talent.hpp"
#include "core/messages.hpp"
#include "core/textasset_datas.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

constexpr int months_before_rotting = 2;
// From this much progress on, the giant tree's trail may lead to the heart of the forest.
constexpr int forest_heart_progress = 30;

int hunters_bonus(int progress) {
    if (progress <= 0 || !game().player->has_talent(talent_id::hunter)) return 0;
    // A fifth of the gain, but at least 1: a gain of 12 adds 2, a gain of 3 adds 1.
    const int bonus = std::clamp(progress / 5, 1, 10000);
    game_tips::update_text(text::format("触发猎人传承效果：调查进度额外增加{0}点", bonus), tips_type::talent);
    return bonus;
}

}  // namespace

ref<hugebeast> hugebeast::get_list_by_id(int id) { return textasset_datas::record<ref<hugebeast>>("hugebeast", id); }

void hugebeast::change_process(int value) {
    // The bonus is reckoned from this gain, not from the total, and the sum is held between 0 and
    // max_process.
    process = std::clamp(process + value + hunters_bonus(value), 0, max_process);
    if (id == beast_id::giant_tree && process >= forest_heart_progress)
        add_unique(event_pool, event_id::forest_trail_heart);
    if (process == max_process) change_state();
}

void hugebeast::change_state() {
    // A dead beast matches neither branch and stays as it is.
    if (state == hunt_state::find) {
        state = hunt_state::hunt;
        timer = during;
        tell_next(creat_text);
    } else if (state == hunt_state::hunt) {
        state = hunt_state::dead;
        timer = months_before_rotting;
    }
}

void hugebeast::check_hp() {
    if (now_hp <= 0) change_state();
}

}  // namespace qingya
