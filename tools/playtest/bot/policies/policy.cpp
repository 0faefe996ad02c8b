/*
 * Chooses what to do by the name of the screen in front, through two tables. Prompts are answered
 * step by step until a screen without an entry in their table comes up; panels are visited once
 * and then left. Because almost any press can raise a prompt, prompts are cleared before a panel
 * is looked at, after its visit and after each control that is tried. Every loop that could go on
 * without end has a limit and throws dead_end there.
 */
#include "playtest/bot/policies/policy.hpp"

#include <limits>

#include "ui/slider.hpp"

namespace qingya::playtest {
namespace {

using policy = void (*)(bot&);

constexpr int most_prompts_a_month = 3000;
constexpr int most_tries_to_leave = 100;

bool is_way_out(const control& each) { return each.caption == "关闭" || each.caption == "离开"; }

void press_anything(bot& b) {
    // Copied, since the view may have changed by the time the message is built.
    const std::string screen = b.look().screen;
    if (!b.tap_novel(screen)) throw dead_end("nothing to press on " + screen);
}

void answer_question(bot& b) {
    // The consenting answer stands last.
    b.luck.chance(0.85) ? void(b.tap(&b.look().pressables.back())) : press_anything(b);
}

void pick_number(bot& b) {
    if (b.on_whim() && b.tap("取消")) return;
    // The huge number is cut down to the top of the picker's range by answer_number.
    answer_number(b, b.on_whim() ? std::numeric_limits<int>::max() : b.luck.between(1, 3));
}

const std::map<std::string, policy> prompts = {
    {"event_window", answer_story},      {"talk_plane", press_anything},        {"fight_screen", fight},
    {"battle_tutorial", press_anything}, {"ask_plane", answer_question},        {"event_plane", press_anything},
    {"error_plane", press_anything},     {"select_item_plane", press_anything}, {"select_num_plane", pick_number},
};

// For the screens that goals open and work themselves.
void pass_by(bot&) {}

// A panel that is missing here is rummaged through instead, while pass_by leaves it untouched
// until it is closed.
const std::map<std::string, policy> panels = {
    {"store_plane", go_shopping},
    {"liandan_plane", brew},
    {"creat_item_plane", follow_recipe},
    {"creat_food_plane", follow_recipe},
    {"fulu_creat_plane", make_talisman},
    {"ac_plane", pass_by},
    {"character_plane", pass_by},
    {"task_plane", pass_by},
    {"map_plane", pass_by},
    {"setting_plane", pass_by},
    {"power_rank_up_plane", pass_by},
    {"tupo_plane", pass_by},
};

void try_control(bot& b) {
    const view& seen = b.look();
    const std::string screen = seen.screen;
    // Dragging needs both something to drag and somewhere to drop it; then it is done in 40% of
    // the tries.
    const bool drags = !seen.draggables.empty() && !seen.drop_targets.empty() && b.luck.chance(0.4);
    if (drags) {
        const control source = b.luck.pick(seen.draggables);
        b.drag(source, b.luck.pick(seen.drop_targets));
    } else {
        // The ways out are skipped, so that closing remains the decision of the caller.
        b.tap_novel(screen, [](const control& each) { return !is_way_out(each); });
    }
    answer_prompts(b);
}

// A panel may want something done before it lets go.
void leave(bot& b, const std::string& screen) {
    // Tries to close first and works a control only if the panel stays. It does nothing if the
    // visit has already led elsewhere.
    for (int tries = 0; b.is_at(screen); ++tries) {
        if (tries == most_tries_to_leave) throw dead_end("no way out of " + screen);
        if (!b.press("关闭")) b.press("离开");
        if (b.is_at(screen)) try_control(b);
    }
}

}  // namespace

void answer_prompts(bot& b) {
    int month = b.findings.life().months, steps = 0;
    while (const policy answer = value_or(prompts, b.look().screen)) {
        // The limit holds for one month: a new month starts the count again, so a long chain of
        // prompts is fine as long as time passes.
        if (std::exchange(month, b.findings.life().months) != b.findings.life().months) steps = 0;
        if (++steps > most_prompts_a_month) throw dead_end("no end to " + b.look().screen);
        answer(b);
    }
}

void answer_number(bot& b, int wanted) {
    if (!b.is_at("select_num_plane")) return;
    int number = 0, shown = 0;
    for (const control& each : b.look().pressables) {
        if (const auto* dial = dynamic_cast<const ui::slider*>(each.node)) {
            // Wanting 5 on a dial from 1 to 3 gives 3. Without a dial both numbers stay 0, nothing
            // is slid and the picker is just confirmed.
            number = std::clamp(wanted, dial->least(), dial->most());
            shown = dial->value();
        }
    }
    if (number != shown) b.slide(number);
    b.insist("确定");
}

void rummage(bot& b, int presses) {
    const std::string screen = b.look().screen;
    // Checked before each press, because a control may have led to another screen.
    for (; presses > 0 && b.is_at(screen); --presses) try_control(b);
}

void return_to(bot& b, const std::string& screen) {
    answer_prompts(b);
    // Stops at the main screen too, so a caller that asked for another screen may not have reached
    // it.
    for (int visits = 0; !b.is_at(screen) && !b.is_at(view::main_screen); ++visits) {
        const std::string panel = b.look().screen;
        // Counts all panels visited on this way back, not just the one named in the message.
        if (visits == most_tries_to_leave) throw dead_end(panel + " keeps coming back");
        const policy visit = value_or(panels, panel);
        visit ? visit(b) : rummage(b, b.luck.between(3, 20));
        answer_prompts(b);
        leave(b, panel);
    }
}

void return_to_main_screen(bot& b) { return_to(b, view::main_screen); }

}  // namespace qingya::playtest
