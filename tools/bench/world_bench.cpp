/*
 * Measures the game without its screens for the most part: the passing of months, saving, and the
 * list of a full set of slots. Each benchmark starts from a world of `enter_year`, and set-up
 * stays out of the figures by running before the loop or while the timing is paused.
 */
#include <benchmark/benchmark.h>

#include "activities/game_session.hpp"
#include "bench/big_world.hpp"
#include "platform/application.hpp"
#include "platform/files.hpp"
#include "world/data_manager.hpp"
#include "world/save_info.hpp"
#include "world/save_store.hpp"

namespace qingya::bench {
namespace {

constexpr int months_in_a_year = 12;

void months_of_year(benchmark::State& state, int year) {
    // Takes twelve iterations at a time, so the figure is for one month although a whole year is
    // run. With 120 iterations the year is loaded ten times, and no month is measured on a world
    // aged by an earlier batch.
    while (state.KeepRunningBatch(months_in_a_year)) {
        state.PauseTiming();
        enter_year(year);
        hold_story_windows();
        state.ResumeTiming();
        for (int i = 0; i < months_in_a_year; ++i) game_session::time_run(false);
    }
}

void month(benchmark::State& state) { months_of_year(state, 20); }
BENCHMARK(month)->Iterations(10 * months_in_a_year);

void month_late(benchmark::State& state) { months_of_year(state, 200); }
BENCHMARK(month_late)->Iterations(10 * months_in_a_year);

void save(benchmark::State& state) {
    enter_year(20);
    // One save goes untimed, so that the fifty measured ones each follow another.
    game_session::save_game(true);
    for (auto _ : state) game_session::save_game(true);
}
BENCHMARK(save)->Iterations(50);

// What no save can do without: enciphering, writing and syncing the same bytes.
void save_floor(benchmark::State& state) {
    enter_year(20);
    const auto slot = application::data_folder() / "game_data1";
    const auto scratch = application::data_folder() / "floor";
    file_tool::create_folder(scratch);
    std::vector<std::pair<std::string, std::string>> texts;
    // Slot 1 is read and deciphered beforehand, which leaves only encoding and writing in the
    // loop. The counter adds up thousands of bytes of plain text: 250000 bytes count as 250.
    for (const std::string& name : file_tool::get_path_all_file_name(slot)) {
        if (name == "random_name.bin") continue;
        texts.emplace_back(name, save_store::decode(file_tool::read_all_text(slot / name)));
        state.counters["json_kb"] += static_cast<double>(texts.back().second.size()) / 1000;
    }
    for (auto _ : state) {
        for (const auto& [name, text] : texts) file_tool::write_all_text(scratch / name, save_store::encode(text));
    }
}
BENCHMARK(save_floor)->Iterations(50);

void list_of_99_slots(benchmark::State& state) {
    enter_year(20);
    save_info full;
    // Taken while the year is loaded, before the title scene comes up.
    full.data = data_manager::data;
    messages().load_title_scene();
    user().settle();
    for (const char* caption : {"跳过", "继续", "关闭"}) user().press(caption);

    // Each time every slot has been written anew, so none of them has been read before.
    for (auto _ : state) {
        state.PauseTiming();
        for (int index = 1; index <= base_save::last_slot; ++index) save_info::save(full, index);
        state.ResumeTiming();
        user().press("读取存档");
        state.PauseTiming();
        user().press("关闭");
        state.ResumeTiming();
    }
    // Empties the slots again, so that later benchmarks in this process do not find them filled.
    for (const int index : base_save::list_slots()) base_save::delete_save_slot(index);
}
BENCHMARK(list_of_99_slots)->Iterations(3);

}  // namespace
}  // namespace qingya::bench
