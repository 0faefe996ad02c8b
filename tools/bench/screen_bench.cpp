/*
 * Times what a player waits for: the frame after a press, the frames of a full battle, and the
 * start of a new process. `add_press` registers a list of captions with an optional set-up, and
 * `press` replays them in a newly loaded game of year 20. Those figures and the battle's reach the
 * library as manual time, with processor time beside them in counters. The driver behind `user()`
 * is shared, and an error noted there fails the whole run.
 */
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QWidget>
#include <chrono>
#include <ctime>

#include "activities/game_session.hpp"
#include "bench/big_world.hpp"
#include "combat/fight_character.hpp"
#include "combat/fight_plane.hpp"
#include "combat/fight_targets.hpp"
#include "combat/fight_tool.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/ids/event.hpp"
#include "core/ids/items.hpp"
#include "core/ids/place.hpp"
#include "core/ids/talk.hpp"
#include "core/item.hpp"
#include "core/messages.hpp"
#include "events/talk_system.hpp"
#include "platform/frame_loop.hpp"
#include "world/data_manager.hpp"
#include "world/map_tool.hpp"
#include "world/save_info.hpp"

namespace qingya::bench {
namespace {

// More than a busy year writes.
constexpr int log_lines = 600;
// Pictures are painted ahead meanwhile.
constexpr float seconds_to_look_around = 5;

void fill_log_and_bag() {
    for (int line = 0; line < log_lines; ++line) {
        // The running number makes the lines differ, from 修为+0 to 修为+599.
        game_tips::update_text("林青崖触发健身狂效果:体魄+2,修为+" + std::to_string(line), tips_type::character);
    }
    const ref<bag> carried = game().player->this_bag;
    carried->space = 100;
    for (int id = 0; id < 40; ++id) carried->add_item(item_type::lingbao, id, 9);
    game().player->change_money({100, 0, 0});
    user().settle();
}

// A busy machine adds much to the time on the clock, and little to that of the processor.
struct timing {
    double seconds = 0;
    double cpu_ms = 0;
};

// `std::clock` adds up the processor time of the whole process, so work on other threads counts
// too and `cpu_ms` can exceed the time on the clock.
timing time_of(const action& step) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpu_start = std::clock();
    step();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            1000.0 * (std::clock() - cpu_start) / CLOCKS_PER_SEC};
}

struct paint_watch : QObject {
    // The comma makes the answer false whatever was seen, so the watched surface still gets its
    // events. Once set, the flag stays set.
    bool eventFilter(QObject*, QEvent* event) override { return has_painted |= event->type() == QEvent::Paint, false; }
    bool has_painted = false;
};

// Finding a button is the driver's work and not the game's, so only the press itself is timed.
timing time_of_press(const std::string& caption) {
    const ui::point position = user().aim_at(user().find_pressable(caption));
    paint_watch watch;
    // Installed after the search for the button, so that a frame painted before the press cannot
    // pass for its answer. Qt drops the filter when `watch` is destroyed at the end of this
    // function.
    user().game_shell().canvas().surface().installEventFilter(&watch);
    const timing taken = time_of([position] { user().press_at(position); });
    if (!watch.has_painted) user().errors.push_back("no frame followed the press of " + caption);
    return taken;
}

// From a press to its finished frame, the first time in a game: `way` leads to the screen, and its last press is timed.
void press(benchmark::State& state, const std::vector<std::string>& way, const action& open) {
    std::vector<double> cpu_times;
    for (auto _ : state) {
        enter_year(20);
        fill_log_and_bag();
        if (open) open();
        user().settle();
        // The wait comes after the set-up and before the first press, so painting ahead has its
        // chance on the very screen that the presses start from.
        user().wait(seconds_to_look_around);
        timing last;
        // Each press overwrites `last`: for 地图, 宁州, 墨陵城 only the press of 墨陵城 is reported.
        for (const std::string& caption : way) last = time_of_press(caption);
        state.SetIterationTime(last.seconds);
        cpu_times.push_back(last.cpu_ms);
        // The death panel outlasts the game.
        if (user().can_press("完成转生")) user().press("关闭");
    }
    // Both need at least one entry, which the fixed count in `add_press` provides. Two extremes
    // say more than an average over three runs.
    state.counters["least_cpu_ms"] = std::ranges::min(cpu_times);
    state.counters["most_cpu_ms"] = std::ranges::max(cpu_times);
}

void add_press(const std::string& name, const std::vector<std::string>& way, const action& open = nullptr) {
    // The count is fixed because the library would otherwise repeat the untimed set-up until
    // enough manual time had piled up. `way` and `open` are copied into the registered benchmark,
    // so temporaries may be passed.
    benchmark::RegisterBenchmark(name.c_str(), press, way, open)->UseManualTime()->Iterations(3);
}

// For a screen that a story leads to: the choice "开门" opens it.
action behind_a_choice(action open) {
    // Puts the opening of the screen inside the timed press. An `open` handed straight to
    // `add_press` runs untimed; wrapped in this, it runs when 开门 is pressed.
    return [open] { dialogs().dis_event("", {{"开门", open}}); };
}

void start_largest_battle() {
    fight_tool::creat_enemy(event_id::sword_demon_battle);
    battle().start_fight(event_id::sword_demon_battle);
}

void fight_until_own_turn() {
    start_largest_battle();
    // Needs the fight to have started, since the fighters are reached through the tiles they stand
    // on. Matching the first enemy's speed keeps that enemy from outrunning anyone.
    for (const ref<fight_block>& tile : fight_tool::get_all_fight_blocks()) {
        tile->fc->set_max_hp(1e9f);
        tile->fc->speed = battle().first_enemy->speed;
    }
    // Time for the turns that come before the player's, as the callers go on to press battle
    // buttons.
    user().wait(10);
}

void go_home() { map_tool::move_to_place(place_id::estate, false, false); }

void fill_alchemy_history() {
    default_danfang brew;
    brew.name = "金元丹";
    brew.effect = "服用后增加金属性修为";
    brew.materials = {{0, item_type::lingbao, 2, item_rank::white}, {1, item_type::lingbao, 1, item_rank::white}};
    // Twenty equal records are filed under the id of the current game, so this has to follow
    // `enter_year`, as it does in `press`.
    save_info::liandan_history_save(std::vector(20, brew), game().save_id);
}

void learn_recipes() {
    game().can_zhizuo = true;
    game().creat_item_book = {{bullet_id::wooden_arrow, item_type::bullet, 1, item_rank::white}};
    game().food_book = {food_id::healing_dish};
}

// From month 3 the timed 过月 crosses into a new season, whereas press/month starts from the month
// in which the world was loaded.
void turn_to_last_month_of_season() { game().tm->now_month = 3; }

// Initialising this constant runs the lambda before `main`, so the benchmarks are known by the
// time the library is asked to run them.
const bool presses_added = [] {
    // From the title scene 跳过 and 继续 lead to the menu, and the longer ways below first press 关闭
    // before they go on.
    const action title = [] { messages().load_title_scene(); };
    add_press("press/title_menu", {"跳过", "继续"}, title);
    add_press("press/save_list", {"跳过", "继续", "关闭", "读取存档"}, title);
    add_press("press/book", {"跳过", "继续", "关闭", "成就图鉴"}, title);
    add_press("press/world_options", {"跳过", "继续", "关闭", "开始游戏", "随机取名"}, title);
    add_press("press/talents", {"跳过", "继续", "关闭", "开始游戏", "随机取名", "确定", "妖族"}, title);
    // Ends the life, which is why `press` looks for the death panel after each pass.
    add_press("press/death", {"设置", "结束转生"});

    add_press("press/log", {"消息"});
    add_press("press/month", {"过月"});
    add_press("press/new_season", {"过月"}, turn_to_last_month_of_season);
    add_press("press/action_menu", {"行动"});
    add_press("press/story_window", {"行动", "修炼"});
    add_press("press/dialogue", {"开门"},
              behind_a_choice([] { talk_system::instance().start_talk(talk_id::opening_rescue); }));
    add_press("press/tasks", {"任务"});
    add_press("press/insights", {"悟道"});
    add_press("press/settings", {"设置"});
    add_press("press/breakthrough", {"行动", "境界突破", "通用1阶"});
    add_press("press/map", {"地图"});
    add_press("press/map_province", {"地图", "云州"});
    add_press("press/map_place", {"地图", "宁州", "墨陵城"});

    add_press("press/character_sheet", {"人物"});
    add_press("press/bag", {"人物", "所有"});
    add_press("press/attributes", {"人物", "属性"});
    add_press("press/loadout", {"人物", "心法"});
    add_press("press/shop", {"开门"}, behind_a_choice([] { panels().start_store(shop::qibingge); }));
    // The store is opened untimed here and 铁剑 is pressed on the way, so the figure is that of 购买
    // alone. The line above times the store itself.
    add_press("press/number_picker", {"铁剑", "购买"}, [] { panels().start_store(shop::qibingge); });
    add_press("press/item_picker", {"人物", "神匠", "交互", "赠送礼物"});
    add_press("press/auction", {"开门"}, behind_a_choice([] { panels().start_paimai(); }));
    add_press("press/bid", {"出价"}, [] { panels().start_paimai(); });
    add_press("press/home", {"家园"}, go_home);
    add_press("press/home_storage", {"家园", "仓库"}, go_home);
    add_press("press/alchemy", {"行动", "炼丹"});
    add_press("press/alchemy_history", {"行动", "炼丹", "炼丹记录"}, fill_alchemy_history);
    add_press("press/crafting", {"行动", "制作"}, learn_recipes);
    add_press("press/cooking", {"行动", "烹饪"}, learn_recipes);
    add_press("press/talisman", {"开门"}, behind_a_choice([] { panels().open_fulu_plane(fulu_id::basic_water); }));

    add_press("press/battle", {"开门"}, behind_a_choice(start_largest_battle));
    // The three battle screens start from a fight already under way, while press/battle above
    // times the start of the fight.
    add_press("press/battle_skills", {"功法"}, fight_until_own_turn);
    add_press("press/battle_log", {"战斗记录"}, fight_until_own_turn);
    add_press("press/combatant", {"查看林青崖"}, fight_until_own_turn);

    // The last press stands for ten years of play, so this measures the simulation more than a
    // screen.
    add_press("cultivate_ten_years", {"行动", "修炼", "十年"});
    return true;
}();

// Nobody can fall, and the player waits out each turn, so that every frame is one of a full battle under way.
void frame_of_largest_battle(benchmark::State& state) {
    enter_year(20);
    fight_until_own_turn();
    user().wait(seconds_to_look_around);
    std::vector<double> cpu_times;
    for (auto _ : state) {
        // Pressed outside `time_of`, so ending the player's turn is not charged to a frame.
        if (battle().run_plane.is_shown()) user().press("待命");
        const timing frame = time_of([] { user().wait(frame_loop::fixed_step); });
        state.SetIterationTime(frame.seconds);
        cpu_times.push_back(frame.cpu_ms);
    }
    std::ranges::sort(cpu_times);
    // Multiplied before dividing, as 99 / 100 alone would be 0 in whole numbers. With 600 frames
    // the index is 594, which leaves five slower frames above it.
    state.counters["p99_cpu_ms"] = cpu_times.at(cpu_times.size() * 99 / 100);
    state.counters["most_cpu_ms"] = cpu_times.back();
}
BENCHMARK(frame_of_largest_battle)->UseManualTime()->Iterations(600);

// A new process, up to its painted title menu and out again.
void start_to_title_menu(benchmark::State& state) {
    // Called ahead of the loop, so that whatever the first use of the driver sets up is not
    // counted.
    user();
    for (auto _ : state) {
        QProcess playtest;
        playtest.start(QCoreApplication::applicationDirPath() + "/playtest", {"-"});
        // A script for the child's standard input: the two presses lead to the menu, and the
        // expectation makes the child fail if the menu is not there.
        playtest.write("press 跳过\npress 继续\nexpect 开始游戏\n");
        // Sends the end of input once the script is written; a reader that waits for more lines
        // would otherwise not finish.
        playtest.closeWriteChannel();
        // `waitForFinished` gives up after 30 seconds by default, and also answers false when the
        // program could not be started.
        if (!playtest.waitForFinished() || playtest.exitCode() != 0) state.SkipWithError("build/playtest failed");
    }
}
// The child's work shows in the time on the clock only, since the processor time is that of this
// process.
BENCHMARK(start_to_title_menu)->Iterations(5);

}  // namespace
}  // namespace qingya::bench
