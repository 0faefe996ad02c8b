#pragma once

#include <string>
#include <vector>

#include "core/event_reward.hpp"
#include "platform/containers.hpp"
#include "platform/record.hpp"

namespace qingya {

enum class event_type { none, random, hunt, yabiao, road, hanghai, area_scan };

// One record of the event table, or a free text (negative id) on its way through a window.
struct game_event {
    int id = 0;
    std::string name;
    std::string author;
    event_type type = event_type::none;
    std::string info;
    // Remarks shown in brackets after the text.
    std::string tips;
    std::vector<event_reward> reward;
    // Caption to command: the event shown next, or a negative command of the window.
    ordered_map<std::string, int> select;

    QINGYA_FIELDS(game_event, id, name, author, type, info, tips, reward, select)

    static bool exists(int id);
    static game_event get_event_by_id(int id);
    void add_tips(const std::string& s);
    std::string get_reward_string() const;
};

}  // namespace qingya
