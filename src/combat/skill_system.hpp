#pragma once

#include <string>
#include <vector>

#include "core/enums.hpp"
#include "core/fwd.hpp"
#include "core/pairs.hpp"
#include "platform/containers.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"

namespace qingya {

// The qi with which a method's follower enters a battle: what was left, none, or all.
enum class mp_type { half, zero, full };

struct skill_slot {
    std::vector<skill_class> s_class;
    int skill_id = -1;
    bool is_lock = true;

    QINGYA_FIELDS(skill_slot, s_class, skill_id, is_lock)

    bool can_add_skill(ref<skill> candidate) const;
    std::string get_ordinary_info() const;
};

// A cultivation method (心法), whose slots hold the techniques taken into battle.
struct skill_system {
    static constexpr int max_level = 6;

    int id = 0;
    std::string name;
    std::string author;
    item_rank rank = item_rank::none;
    std::string info;
    std::string describe;
    qingya::mp_type mp_type = qingya::mp_type::half;
    std::vector<skill_slot> skill_slots;
    doubles shentong;                       // x: the divine ability, y: the level granting it.
    ordered_map<int, int> lock_skill;       // Skill id to the level that teaches it.
    ordered_map<int, int> lock_skill_slot;  // Slot index to the level that unlocks it.
    pr_type need_pr = pr_type::none;
    bool can_power_add_exp = true;
    std::vector<float> max_process;  // Entry k - 1 caps the progress of level k.
    float now_process = 0;
    back_ref<character> master;
    int level = 1;

    QINGYA_FIELDS(skill_system, id, name, author, rank, info, describe, mp_type, skill_slots, shentong, lock_skill,
                  lock_skill_slot, need_pr, can_power_add_exp, max_process, now_process, level)

    // A fresh copy that the caller may change.
    static ref<skill_system> get_skill_system_by_id(int id);
    static std::vector<std::string> get_skill_system_update_text_by_id(int id);
    // Teaches the method unless it is known. It does not become the current one.
    static void add_skill_system(ref<character> learner, int id);
    static void remove_skill_system(ref<character> owner, int id);
    static void make_level_up(ref<skill_system> method, int target_level);

    std::string _name() const;
    std::string get_mp_type() const;
    // What each stage brings; element k describes stage k + 2.
    std::vector<std::string> get_update_text() const;

    void add_process(float value);
    // Does nothing at `max_level`.
    void level_up();
    bool is_full_exp() const;
    bool check_can_tupo() const;

    bool contains_skill(int skill_id) const;
    int unlocked_slot_count() const;
    // The sword skills in an unbroken run from the first slot, the last unlocked slot aside.
    int sword_run() const;
};

}  // namespace qingya
