#pragma once

#include "playtest/driver/driver.hpp"
#include "support/game_test.hpp"

namespace qingya {

// The real screens, on the title scene with its intro, and a `user` to work them. The error panel fails the test.
class screen_test : public rules_test {
    // Taken before the shell attaches the real ones.
    const screen_set fakes_ = attached_screens();

protected:
    ~screen_test() override;

    void skip_intro();
    // Saves the game of `start_game` and loads it into the game scene. `player` is then the loaded one.
    void enter_game(std::optional<world_setting::man_num> population = std::nullopt);
    // Runs playtest commands, one a line; throws at the first that fails.
    void play(const std::string& script);

    playtest::driver user;
};

class game_screen_test : public screen_test {
protected:
    void SetUp() override { enter_game(); }
};

}  // namespace qingya
