#pragma once

#include <string>
#include <vector>

#include "core/event_reward.hpp"
#include "platform/containers.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"

namespace qingya {

// A quest, counted up to a target and then handed in, or a checklist item, which the first report finishes.
struct task : self_ref<task> {
    static constexpr int anywhere = -1;

    int id = 0;
    // "title-category"
    std::string name;
    std::string info;
    std::string simple_text;
    int process = 0;
    int max_process = 0;
    // Months left; 0 or less means no deadline.
    int during = -10;
    // A checklist item rather than a quest.
    bool is_tips = false;
    // Where it is handed in.
    int place = anywhere;
    std::vector<event_reward> rewards;
    // Rewards that the hand-in gives by its own rule, listed here to be shown.
    ordered_map<std::string, int> text_reward;
    // What a generated order asks for, by `order_key`.
    ordered_map<std::string, int> extra_value;

    QINGYA_FIELDS(task, id, name, info, simple_text, process, max_process, during, is_tips, place, rewards, text_reward,
                  extra_value)

    static bool exists(int id);
    static ref<task> get_task_by_id(int id);

    // The title in its colour.
    std::string get_name() const;
    // Empty when the name has no "-".
    std::string get_category() const;
    std::string get_simple_text() const;
    bool is_complete() const { return process >= max_process; }
    void change_process(int value);
};

}  // namespace qingya
