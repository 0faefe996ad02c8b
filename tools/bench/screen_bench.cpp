#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <chrono>

#include "bench/big_world.hpp"
#include "combat/fight_plane.hpp"
#include "combat/fight_tool.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/event.hpp"
#include "core/item.hpp"
#include "core/messages.hpp"
#include "platform/frame_loop.hpp"
#include "world/data_manager.hpp"

namespace qingya::bench {
namespace {

// More than a busy year writes.
constexpr int log_lines = 600;

void fill_log_and_bag() {
    for (int line = 0; line < log_lines; ++line) {
        game_tips::update_text("林青崖触发健身狂效果:体魄+2,修为+" + std::to_string(line), tips_type::character);
    }
    const ref<bag> carried = game().player->this_bag;
    carried->space = 100;
    for (int id = 0; id < 40; ++id) carried->add_item(item_type::lingbao, id, 9);
    game().player->change_money({100, 0, 0});
    user().settle();
}

// Finding a button is the driver's work and not the game's, so only the press itself is timed.
double seconds_to_press(const std::string& caption) {
    ui::node& target = user().find_pressable(caption);
    const ui::point position = user().aim_at(target);
    const auto start = std::chrono::steady_clock::now();
    user().press_at(position);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// From a press to its finished frame, the first time in a game: `way` leads to the screen, and its last press is timed.
void press(benchmark::State& state, const std::vector<std::string>& way, const action& open = nullptr) {
    for (auto _ : state) {
        enter_year(20);
        fill_log_and_bag();
        if (open) open();
        user().settle();
        double last = 0;
        for (const std::string& caption : way) last = seconds_to_press(caption);
        state.SetIterationTime(last);
    }
}

void add_press(const std::string& name, const std::vector<std::string>& way, const action& open = nullptr) {
    benchmark::RegisterBenchmark(name.c_str(), press, way, open)->UseManualTime()->Iterations(5);
}

const bool presses_added = [] {
    add_press("press/action_menu", {"行动"});
    add_press("press/story_window", {"行动", "修炼"});
    add_press("press/tasks", {"任务"});
    add_press("press/map", {"地图"});
    add_press("press/settings", {"设置"});
    add_press("press/character_sheet", {"人物"});
    add_press("press/attributes", {"人物", "属性"});
    add_press("press/loadout", {"人物", "心法"});
    add_press("press/breakthrough", {"行动", "境界突破"});
    add_press("press/alchemy", {"行动", "炼丹"});
    add_press("cultivate_ten_years", {"行动", "修炼", "十年"});
    return true;
}();

void frame_of_largest_battle(benchmark::State& state) {
    for (auto _ : state) {
        if (!battle().is_open() || battle().is_runing) {
            state.PauseTiming();
            enter_year(20);
            fight_tool::creat_enemy(event_id::sword_demon_battle);
            battle().start_fight(event_id::sword_demon_battle);
            user().settle();
            state.ResumeTiming();
        }
        user().wait(frame_loop::fixed_step);
    }
}
BENCHMARK(frame_of_largest_battle)->Iterations(300);

// A new process, up to its painted title menu and out again.
void start_to_title_menu(benchmark::State& state) {
    user();
    for (auto _ : state) {
        QProcess playtest;
        playtest.start(QCoreApplication::applicationDirPath() + "/playtest", {"-"});
        playtest.write("press 跳过\npress 继续\nexpect 开始游戏\n");
        playtest.closeWriteChannel();
        if (!playtest.waitForFinished() || playtest.exitCode() != 0) state.SkipWithError("build/playtest failed");
    }
}
BENCHMARK(start_to_title_menu)->Iterations(5);

}  // namespace
}  // namespace qingya::bench
