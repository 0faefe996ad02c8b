#pragma once

#include <string>
#include <vector>

#include "core/fwd.hpp"
#include "core/screens.hpp"

// Handing in a completed quest.
namespace qingya::hand_in {

struct listed_reward {
    std::string name;
    // 0 or less where the reward has no count.
    int num = -1;
};

// What the quest promises.
std::vector<listed_reward> list_rewards(const task& quest);

bool can_hand_in(const ref<task>& quest);
// Hands the quest in here, or asks whether to travel to its place first. `changed` runs once the quest book has
// changed.
void end_task(ref<task> quest, action changed);
void end_now_task(ref<task> quest);

}  // namespace qingya::hand_in
