/*
 * Builds and tears down the global state that the rules work on, so that one test does not see
 * another's. The constructor points the application at a fresh folder and turns logged problems
 * into failures; the destructor undoes this, ending the game before its folder goes. Between them,
 * start_game plays through the opening to a fixed starting point.
 */
#include "support/game_test.hpp"

#include <cstdlib>

#include "activities/game_session.hpp"
#include "activities/world_options.hpp"
#include "core/ids/place.hpp"
#include "core/settings.hpp"
#include "platform/application.hpp"
#include "platform/files.hpp"
#include "platform/log.hpp"
#include "world/map_tool.hpp"

namespace qingya {
namespace {

// In memory where the system offers that, so that tests do not wait for the disk.
std::filesystem::path make_temporary_folder() {
    const std::filesystem::path memory = "/dev/shm";
    // mkdtemp overwrites the six X characters in place, so the string must be writable and
    // afterwards holds the real path.
    std::string pattern =
        (is_directory(memory) ? memory : std::filesystem::temp_directory_path()) / "qingya-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

}  // namespace

rules_test::rules_test() : data_folder(make_temporary_folder()) {
    application::set_data_folder(data_folder);
    rng::seed(1);
    settings() = {};
    set_log_hook([](log_kind kind, const std::string& message) {
        if (kind != log_kind::info) ADD_FAILURE() << "logged: " << message;
    });
}

rules_test::~rules_test() {
    game_session::leave_game();
    frames().reset();
    data_manager::data = nullptr;
    file_tool::before_change = nullptr;
    set_log_hook(nullptr);
    std::filesystem::remove_all(data_folder);
}

std::vector<std::string> rules_test::errors_of(const std::function<void()>& step) {
    std::vector<std::string> errors;
    // The hook refers to the local `errors`, so the earlier hook must be back before this method
    // returns.
    const log_hook before = set_log_hook([&](log_kind kind, const std::string& message) {
        if (kind != log_kind::info) errors.push_back(message);
    });
    guarded(step);
    set_log_hook(before);
    return errors;
}

void rules_test::start_game(std::optional<world_setting::man_num> population) {
    frames().reset();
    std::filesystem::remove_all(data_folder);
    game_session::start_new_game();
    game_session::game_start();
    player = game().player;
    player->this_race = race::man;
    world_options::name_player("林", "青崖");
    if (population) {
        // The population has to be in the settings before confirm is called; without one, confirm
        // is skipped.
        game().setting->m_num = *population;
        world_options::confirm(gender::male);
    }

    map_tool::move_to_place(place_id::capital, false, false);
    map_tool::remove_place(place_id::cliff_bottom);
    game().can_ac = game().can_move_map = game().can_run_time = true;
    game().em->clear_all_event();
    game_session::leave_game();
    // Cleared last, so that a test finds only the messages and calls it caused itself.
    screens.toasts.clear();
    screens.log.clear();
    screens.calls.clear();
}

}  // namespace qingya
