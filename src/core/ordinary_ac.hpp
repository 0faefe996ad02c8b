#pragma once

#include <string>
#include <vector>

#include "core/event_reward.hpp"
#include "platform/record.hpp"

namespace qingya {

// A sect member's daily activity: its line of news and what it brings.
struct ordinary_ac {
    std::string info;
    std::vector<event_reward> rewards;

    QINGYA_FIELDS(ordinary_ac, info, rewards)
};

// The sword disciples' visit to 万剑山庄, which ends with the villa.
inline constexpr char villa_visit[] = "去万剑山庄交流心得";

}  // namespace qingya
