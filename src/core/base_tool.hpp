#pragma once

#include <string>
#include <vector>

#include "core/event_reward.hpp"
#include "core/fwd.hpp"
#include "platform/ref.hpp"

namespace qingya::base_tool {

void process_reward_value(ref<character> receiver, const event_reward& reward);
// Applies each in turn. The list is a copy, as a reward may change the record it came from.
void process_rewards(ref<character> receiver, std::vector<event_reward> rewards);
// The line that announces the rewards; empty for none.
std::string get_reward_string(const std::vector<event_reward>& rewards);
void random_event_system_start();

}  // namespace qingya::base_tool
