// Saves a game again and again, so that it can be killed in the middle of a save; and checks afterwards that every
// slot still loads. tools/kill_while_saving.sh drives it.

#include <iostream>

#include "activities/game_session.hpp"
#include "activities/world_options.hpp"
#include "events/event_entity.hpp"
#include "platform/application.hpp"
#include "platform/random.hpp"
#include "playtest/driver/driver.hpp"
#include "world/data_manager.hpp"
#include "world/save_info.hpp"
#include "world/time_manager.hpp"

namespace qingya::savekill {
namespace {

// Kept in step by hand with the test of the words in main.
constexpr std::string_view usage =
    R"(usage: savekill loop DIR     saves the game of slot 1 (made if need be) after every month, for ever
       savekill check DIR    loads every slot; prints "SLOT MONTHS" for each, and fails on any that cannot be played
)";

// Puts a date on one scale of months: year 3, month 5 gives 41. Both modes print it, so their
// figures can be compared.
int months_of(const data_manager& state) { return state.tm->now_year * 12 + state.tm->now_month; }

// Built on the first call, which comes after main has set the data folder; check mode never calls
// it.
playtest::driver& user() {
    // Never destroyed: Qt cannot be shut down among the static objects.
    static auto* const instance = new playtest::driver;
    return *instance;
}

void enter_game() {
    user().paints = false;
    // A restarted loop carries on from slot 1; only a new game is seeded here and taken through
    // naming and confirming.
    if (base_save::check_save_slot(1)) {
        game_session::load_game(1);
        user().settle();
        return;
    }
    rng::seed(1);
    game_session::start_new_game();
    user().settle();
    event_entity::is_eventing = true;
    world_options::name_player("林", "青崖");
    world_options::confirm(gender::male);
    game().can_ac = game().can_move_map = game().can_run_time = true;
}

// Ends only when the process is killed or an exception reaches main.
[[noreturn]] void save_for_ever() {
    enter_game();
    for (;;) {
        game().em->clear_all_event();
        game_session::time_run(false);
        user().settle();
        game_session::save_game(false);
        game_session::save_game(true);
        // Printed after both saves have returned and flushed at once, so the last line seen before
        // a kill names a month whose saves were through.
        std::cout << "saved " << months_of(game()) << std::endl;
    }
}

int check_every_slot() {
    int unplayable = 0;
    for (const int slot : base_save::list_slots()) {
        // Caught slot by slot, so one bad slot is reported and counted while the rest are still
        // checked.
        try {
            const save_info stored = save_info::inspect(slot);
            // Thrown to share the report below with load errors, and before stored.data is
            // dereferenced.
            if (!stored.is_playable()) throw failure("the game in it is not whole");
            std::cout << slot << ' ' << months_of(*stored.data) << '\n';
        } catch (const std::exception& problem) {
            std::cout << slot << " unplayable: " << problem.what() << '\n';
            ++unplayable;
        }
    }
    return unplayable == 0 ? 0 : 1;
}

}  // namespace
}  // namespace qingya::savekill

int main(int argc, char** argv) {
    using namespace qingya;
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() != 2 || (words[0] != "loop" && words[0] != "check")) {
        std::cerr << savekill::usage;
        return 2;
    }
    try {
        application::set_data_folder(words[1]);
        // Does not return, so the line after it runs for "check" alone.
        if (words[0] == "loop") savekill::save_for_ever();
        return savekill::check_every_slot();
    } catch (const std::exception& problem) {
        std::cerr << "savekill: " << problem.what() << '\n';
        return 1;
    }
}
