#pragma once

#include <optional>
#include <string>

#include "platform/record.hpp"

namespace qingya {

enum class event_reward_type {
    power,         // amount, element
    intelligence,  // amount
    jianyi,        // amount
    world_effect,  // amount
    achievement,   // id
    strength,      // no effect
    item,          // item type, "id=count=rank[=extra]"
    skill_system,  // id
    skill,         // id
    buff,          // id
    kong1,         // no effect
    kong2,         // no effect
    justice,       // amount
    task,          // id
    talk,          // id
    money,         // copper
    hunt_point,    // amount
    team_gongxian,
    organization_gongxian,
    reward,  // bounty, level
};

// One effect of an event, a quest or a daily activity. Its numbers are kept as text.
struct event_reward {
    event_reward_type type = event_reward_type::power;
    std::string value1;
    std::string value2;

    QINGYA_FIELDS(event_reward, type, value1, value2)

    event_reward() = default;
    event_reward(event_reward_type type, std::string value1, std::string value2 = {});
    event_reward(event_reward_type type, float value1, float value2 = 0);
    event_reward(event_reward_type type, float value1, std::string value2);

    std::string get_reward_name() const;
};

// The second value of an item reward.
struct item_reward_fields {
    int id = 0;
    int num = 0;
    int rank = 0;
    std::optional<int> extra;  // which letter; letters only

    static item_reward_fields parse(const std::string& value2);
};

}  // namespace qingya
