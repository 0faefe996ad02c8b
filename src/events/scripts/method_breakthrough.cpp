// Raising the equipped cultivation method by one stage.
#include "combat/skill_system.hpp"
#include "core/power_rank.hpp"
#include "events/scripts/drinking_methods.hpp"
#include "events/scripts/script_tools.hpp"

namespace qingya {
namespace {

// Charged by raise_method. Both info texts below spell out 30 as a literal, so a new price has to
// be changed there as well.
constexpr int breakthrough_points = 30;
constexpr const char* at_last_stage = "已最大,无法突破";

std::string verdict(bool is_met) { return is_met ? "条件满足" : "条件不满足"; }

bool is_complete(const skill_system& method) { return method.level >= skill_system::max_level; }

// Stages count from 1 and max_process from 0, so a method at stage 3 reads entry 2. The last stage
// returns early and never reaches the table.
std::string progress_line(const skill_system& method) {
    if (is_complete(method)) return text::format("圆满({0})", at_last_stage);
    const float needed = method.max_process.at(method.level - 1);
    return text::format("{0}/{1}({2})", text::approximate(method.now_process), needed,
                        verdict(method.now_process == needed));
}

std::string realm_line(character& player, const skill_system& method) {
    // The realm is measured against the stage being entered: a method at stage 3 asks for rank 4.
    // Where need_pr is none, the player's highest rank is compared instead of the rank on one
    // given path.
    const int needed = method.level + 1;
    if (method.need_pr == pr_type::none) {
        return text::format("任意境界最少达到{0}阶({1})", needed, verdict(player.max_rank() >= needed));
    }
    return text::format("至少达到{0}境界({1}阶)({2})", power_rank::get_rank_name(method.need_pr, needed), needed,
                        verdict(player.find_power_rank(method.need_pr)->rank >= needed));
}

void check_drinking_method(event_entity& window, const skill_system& method) {
    // These methods take their condition from drinking_methods rather than from max_process and a
    // realm.
    const auto condition = drinking_methods::next_stage_condition(method);
    std::string state = condition.is_met ? "条件满足" : "条件不满足[" + condition.text + "]";
    if (is_complete(method)) state = at_last_stage;
    window.this_event.info = "当前心法是:" + method._name() + "\n(" + state + ")\n需要行动力:30";
    if (!condition.is_met) window.claer_select();
    window.skip_tail();
}

void check_method(event_entity& window) {
    if (window.player->now_skill_system < 0) return refuse(window, "当前未装备心法");
    const auto method = window.player->find_now_skill_system();
    // Branches off before the max_process test, so that a drinking method is not judged by a table
    // its own check does not use.
    if (drinking_methods::includes(method->id)) return check_drinking_method(window, *method);
    if (method->max_process.empty()) return refuse(window, "当前所修心法无法正常突破");

    window.this_event.info = "当前心法是:" + method->_name() + "\n修炼进度:" + progress_line(*method) +
                             "\n境界限制:" + realm_line(*window.player, *method) + "\n需要行动力:30";
    // progress_line and realm_line merely describe; this test decides whether the window keeps its
    // options.
    if (is_complete(*method) || !method->check_can_tupo()) window.claer_select();
}

void raise_method(event_entity& window) {
    if (window.player->now_skill_system < 0) return refuse(window, "当前未装备心法");
    const auto method = window.player->find_now_skill_system();
    game().remove_ac_point(breakthrough_points);
    // level_up comes before the text and enter_stage, since both work with the stage just reached.
    // Going from 1 to 2 reads entry 0 of the unlock texts, hence level - 2.
    method->level_up();
    window.this_event.info = text::format("突破成功,{0}升到{1}阶,升级解锁:{2}", method->_name(), method->level,
                                          method->get_update_text().at(method->level - 2));
    if (drinking_methods::includes(method->id)) drinking_methods::enter_stage(*method);
    game().tam->advance_if_held(task_id::break_through_method);
}

const script_table method_breakthrough = {
    {event_id::method_breakthrough, check_method},
    {event_id::method_breakthrough_success, raise_method},
};

}  // namespace
}  // namespace qingya
