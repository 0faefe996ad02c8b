// Settings, saves, and the screens that no other goal opens.
#include "core/character.hpp"
#include "core/settings.hpp"
#include "playtest/bot/creation.hpp"
#include "playtest/bot/goals/goal.hpp"
#include "playtest/bot/policies/policy.hpp"
#include "playtest/bot/senses.hpp"
#include "screens/main/game_manager.hpp"
#include "world/data_manager.hpp"
#include "world/save_info.hpp"

namespace qingya::playtest {
namespace {

// Writing a save takes as long as a hundred presses, so the automatic one is on only early in every tenth life.
bool wants_auto_save(const bot& b) { return b.findings.lives % 10 == 1 && senses::month() < 12; }

auto fingerprint() {
    const character& me = *game().player;
    return std::tuple(me.name, me.get_power(), senses::copper(), senses::month(), game().now_place,
                      game().event_history);
}

void load_slot(bot& b, int slot) {
    b.insist("读取存档");
    // The rows stand in the order of their slots.
    const auto buttons = filter(b.look().pressables, [](const control& each) { return each.caption == "读取"; });
    const int row =
        count_of(buttons) - count_of(filter(base_save::list_slots(), [=](int each) { return each >= slot; }));
    if (row < 0 || !b.tap(&buttons.at(row)) || !game_manager::exists()) throw dead_end("the save does not load");
}

}  // namespace

bool wants_other_settings(bot& b) { return settings().auto_save != wants_auto_save(b); }

void change_settings(bot& b) {
    b.insist("设置");
    b.insist("自动存档");
}

void browse(bot& b) {
    const auto is_harmless = [](const control& each) {
        return each.caption != "设置" && !each.caption.starts_with("行动");
    };
    b.tap_novel("main screen", is_harmless);
    answer_prompts(b);
    b.is_at(view::main_screen) ? void(b.tap("收起")) : rummage(b, 8);
}

void save_and_load(bot& b) {
    const int slot = game().save_id;
    const auto saved = fingerprint();
    b.insist("存档");
    answer_prompts(b);
    b.insist("设置");
    b.is_alive = false;
    b.insist("返回主菜单");
    reach_title_menu(b);
    load_slot(b, slot);
    b.is_alive = true;
    ++b.findings.reloads;
    if (fingerprint() != saved) b.note_incident(b.findings.errors, "the loaded game is not the saved one");
}

}  // namespace qingya::playtest
