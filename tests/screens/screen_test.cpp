/*
 * Takes a test from the title into a loaded game and runs scripts against the real screens.
 */
#include "screens/screen_test.hpp"

#include <iostream>
#include <sstream>

#include "activities/game_session.hpp"
#include "playtest/driver/script.hpp"

namespace qingya {

// Runs after the test body, so a test that expects errors must empty `user.errors` itself.
screen_test::~screen_test() { EXPECT_THAT(user.errors, testing::IsEmpty()); }

void screen_test::skip_intro() { play("press 跳过\npress 继续\npress 关闭"); }

void screen_test::enter_game(std::optional<world_setting::man_num> population) {
    // The game is started and saved with the fakes attached; the real screens must be back before
    // `load_game`.
    const screen_set real = std::exchange(attached_screens(), fakes_);
    start_game(population);
    game_session::save_game(false);
    attached_screens() = real;

    game_session::load_game(game().save_id);
    user.settle();
    player = game().player;
}

void screen_test::play(const std::string& script) {
    std::istringstream lines(script);
    playtest::run_script(user, lines, std::cout);
}

}  // namespace qingya
