#pragma once

#include "core/material.hpp"
#include "core/pairs.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"

#include <string>
#include <vector>

namespace qingya {

enum class hunt_state { find, hunt, dead };

// A giant beast at a place: tracked, then hunted, then butchered.
struct hugebeast {
    int id = 0;
    std::string name;
    bool can_update = true;  // false: it never leaves
    hunt_state state = hunt_state::find;
    int max_process = 0;
    int process = 0;
    float max_hp = 0;
    float now_hp = 0;
    std::vector<material> pool;       // each count is both a weight and a stock
    std::vector<material> must_pool;  // what is left of it comes with the last gathering
    int gather_time = 0;
    doubles gather_num_range;
    int during = 0;  // months it stays
    int timer = 0;   // months left in this state
    std::string creat_text;
    std::vector<int> event_pool;

    QINGYA_FIELDS(hugebeast, id, name, can_update, state, max_process, process, max_hp, now_hp, pool, must_pool,
                  gather_time, gather_num_range, during, timer, creat_text, event_pool)

    static ref<hugebeast> get_list_by_id(int id);

    // Moves the investigation on or back; at full progress the state advances.
    void change_process(int value);
    void change_state();
    void check_hp();
};

}  // namespace qingya
