#pragma once

#include <string>
#include <vector>

#include "core/fwd.hpp"
#include "platform/containers.hpp"
#include "platform/record.hpp"
#include "platform/ref.hpp"

namespace qingya {

// Task ids by category.
using task_groups = ordered_map<std::string, std::vector<int>>;

// The quest book. An id is held at most once.
struct task_manager {
    std::vector<ref<task>> now_task_list;
    task_groups old_task;
    std::vector<ref<task>> now_tip_task_list;
    task_groups old_tip_task;
    // The task tracked on the main screen.
    int now_set_task = 0;
    // Announces a new checklist item in the goal label, until the tracked task has something to say. Not saved.
    std::string goal_notice;

    QINGYA_FIELDS(task_manager, now_task_list, old_task, now_tip_task_list, old_tip_task, now_set_task)

    // An id without a record is reported and dropped.
    void add_task(int id);
    // Takes a copy, so that progress never shows in an offer that is still posted.
    void add_task(ref<task> ta);
    // Unless it has been finished before.
    void add_task_once(int id);
    // Adds progress, or with `is_set` replaces it. A few ids react to a report even when they are not held.
    void process_task(int id, int process = 1, bool is_set = false);
    // One step of progress for a task that is held; nothing at all otherwise.
    void advance_if_held(int id);
    // Abandons a task.
    void remove_task(int id);

    // What the main screen's goal label says.
    std::string get_goal_text() const;
    void track(int id);
    // Call after task `id` has changed or left the book: redraws the goal label if it is about that task.
    void update_goal(int id);

    bool contains(int id) const;
    ref<task> find_now_task(int id) const;
    void add_old_task(ref<task> t);
    bool contains_old_task(int id) const;
    task_groups task_array(bool is_tip) const;

    // Reports the alchemy kit as gathered when `l` holds a furnace and two herbs.
    static void check_task_44(const std::vector<ref<item>>& l);
    // Counts the deadlines down by a month and fails what has run out.
    void task_time_process();
};

}  // namespace qingya
