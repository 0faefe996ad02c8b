#pragma once

#include <string>

#include "core/fwd.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"

namespace qingya {

// A number of turns that outlasts any battle.
inline constexpr int whole_battle = 1'000'000;

// A battle status that lasts a number of its holder's turns.
struct fight_buff {
    int id = 0;
    std::string name;
    std::string info;
    bool is_time = false;  // Held as a `fight_time_buff`.
    bool is_add = false;   // Applying it again adds to its duration.
    bool is_gain = false;
    bool can_move = true;  // Cleansing effects can remove it.
    int during = 0;
    float value0 = 0;
    float value1 = 0;
    back_ref<fight_character> master;
    back_ref<fight_character> attacker;

    QINGYA_FIELDS(fight_buff, id, name, info, is_time, is_add, is_gain, can_move, during, value0, value1)

    static fight_buff get_buff_data_by_id(int id);

    // The number of stacks.
    int get_ceng() const;
    std::string get_info() const;
    // Whom its damage is credited to: the holder when nobody applied it.
    ref<fight_character> source() const;

    // When the holder first gains it.
    void add_run();
    void start_run();
    void end_run();
    // When it runs out; undoes `add_run`.
    void remove_run();
};

// A battle status that lasts seconds of battle time and acts once a second.
struct fight_time_buff : fight_buff {
    static constexpr float tick_seconds = 0.1f;

    float seconds = 0;
    float timer = 0;

    explicit fight_time_buff(const fight_buff& status) : fight_buff(status) {}

    // One tick.
    void run();
};

}  // namespace qingya
