#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/character.hpp"
#include "platform/frame_loop.hpp"
#include "platform/random.hpp"
#include "support/fake_screens.hpp"
#include "world/data_manager.hpp"

namespace qingya {

// The rules with the real tables, a fixed seed, an empty data folder of their own and no running game.
// Whatever reaches the log hook fails the test.
class rules_test : public ::testing::Test {
protected:
    rules_test();
    ~rules_test() override;

    // Runs a step that is meant to report errors, and returns the errors and failures that it logged or threw.
    std::vector<std::string> errors_of(const std::function<void()>& step);

    // Replaces the running game by a new one as it stands after the opening story: a human without talents in the
    // capital, free to act, with no event waiting. Without `population` only story characters live in the world.
    void start_game(std::optional<world_setting::man_num> population = std::nullopt);

    std::int64_t copper() const { return player->this_money.get_all_copper(); }

    fake_screens screens;
    std::filesystem::path data_folder;
    // The player of the game that `start_game` made last.
    ref<character> player;
};

class game_test : public rules_test {
protected:
    void SetUp() override { start_game(); }
};

}  // namespace qingya
