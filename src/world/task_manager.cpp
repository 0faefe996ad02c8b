/*
 * Keeps the player's held tasks in two lists, quests and checklist items; add_task refuses an id
 * already in either. Reports come in through process_task, which runs the task's hook and then
 * lets the task apply its own progress. The monthly pass counts deadlines down and fails what has
 * run out. Removals and quest progress end in update_goal, which redraws the goal line if the
 * tracked task is concerned or the notice no longer holds.
 */
#include "world/task_manager.hpp"

#include <algorithm>
#include <ranges>

#include "core/ids/task.hpp"
#include "core/item.hpp"
#include "core/messages.hpp"
#include "core/screens.hpp"
#include "platform/log.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/task.hpp"
#include "world/task_hooks.hpp"

namespace qingya {
namespace {

void log_task(const std::string& line) { game_tips::update_text(line, tips_type::task); }

// A task is called by the list that holds it, which is also the list it leaves.
struct held_list {
    std::vector<ref<task>>& tasks;
    const char* kind;
};

std::string your(const held_list& list, const task& t) { return std::string("你的") + list.kind + "：" + t.get_name(); }

std::string announcement(const task& t) { return "增加了新的事项：" + t.get_name(); }

std::vector<ref<task>>& list_of(task_manager& book, const task& t) {
    return t.is_tips ? book.now_tip_task_list : book.now_task_list;
}

// Removal comes first because update_goal searches the checklist to judge the notice.
void drop(task_manager& book, std::vector<ref<task>>& list, const ref<task>& t) {
    remove_first(list, t);
    book.update_goal(t->id);
}

void count_down(task_manager& book, const held_list& list, task& t) {
    // A deadline of 3 goes to 2, then to 1 with a warning, then to 0, where the task fails. A task
    // already at 0 or less moves away from 0 and so never fails.
    --t.during;
    if (t.during == 1) log_task(your(list, t) + "要到时限了");
    if (t.during > 0) book.update_goal(t.id);
}

void fail_overdue(task_manager& book, const held_list& list) {
    // Works from a snapshot, last taken first, because a hook may remove other tasks from the live
    // list.
    const auto overdue = filter(list.tasks, [](const ref<task>& t) { return t->during == 0; });
    for (const auto& t : std::views::reverse(overdue)) {
        // The consequences of an earlier failure may have taken this one out of the book.
        if (!contains(list.tasks, t)) continue;
        log_task(your(list, *t) + "超过时限失败了");
        task_hooks::on_failed(*t);
        drop(book, list.tasks, t);
    }
}

bool lists(const task_groups& groups, int id) {
    return std::ranges::any_of(groups, [id](const auto& group) { return contains(group.second, id); });
}

}  // namespace

void task_manager::add_task(int id) {
    if (!task::exists(id)) return log_error(text::format("There is no task {0}", id));
    add_task(task::get_task_by_id(id));
}

void task_manager::add_task_once(int id) {
    if (!contains_old_task(id)) add_task(id);
}

void task_manager::add_task(ref<task> ta) {
    if (contains(ta->id)) return;
    // Progress and deadline change on this copy, so the posted order or table record keeps its own
    // counts.
    const auto taken = clone(ta);
    list_of(*this, *taken).push_back(taken);
    if (taken->is_tips) {
        log_task("你增加了新的事项：" + taken->get_name());
        goal_notice = announcement(*taken);
        main_screen().update_task_tips();
    } else {
        log_task("你接取了任务：" + taken->get_name());
    }
    // Hooks may report progress straight away, so the task must already be in its list.
    task_hooks::on_taken(*taken);
}

void task_manager::process_task(int id, int process, bool is_set) {
    // The hook runs even for a task that is not held, and it may change the lists, so the lookup
    // has to follow it.
    task_hooks::on_reported(id);
    const auto held = find_now_task(id);
    if (!held) return;
    if (!is_set) return held->change_process(process);
    held->process = process;
    // A change of 0 makes a quest cap its count, announce completion and refresh the goal. A
    // checklist item is left out, since any change, even 0, would finish it.
    if (!held->is_tips) held->change_process(0);
}

void task_manager::advance_if_held(int id) {
    if (contains(id)) process_task(id);
}

void task_manager::remove_task(int id) {
    const auto has_id = [id](const ref<task>& t) { return t->id == id; };
    const auto tip = find_first(now_tip_task_list, has_id);
    const auto held = tip ? tip : find_first(now_task_list, has_id);
    if (!held) return;
    drop(*this, tip ? now_tip_task_list : now_task_list, held);
    log_task("你因为某些原因不得不放弃任务：" + held->name);
}

std::string task_manager::get_goal_text() const {
    if (!goal_notice.empty()) return goal_notice;
    const auto tracked = find_now_task(now_set_task);
    // A checklist item is open as long as it is held; its counts may both be 0, which would pass
    // for complete.
    const bool is_open = tracked && (tracked->is_tips || !tracked->is_complete());
    return is_open ? "目标：" + tracked->get_simple_text() : "当前没有追踪的任务目标";
}

void task_manager::track(int id) {
    now_set_task = id;
    update_goal(id);
}

void task_manager::update_goal(int id) {
    const auto is_announced = [this](const ref<task>& t) { return announcement(*t) == goal_notice; };
    // A notice is stale once no held checklist item would produce the same text. A change to the
    // tracked task clears even a fresh notice.
    const bool is_notice_stale = !goal_notice.empty() && !any_of(now_tip_task_list, is_announced);
    if (id != now_set_task && !is_notice_stale) return;
    goal_notice.clear();
    main_screen().update_task_tips();
}

bool task_manager::contains(int id) const { return find_now_task(id) != nullptr; }

ref<task> task_manager::find_now_task(int id) const {
    const auto has_id = [id](const ref<task>& t) { return t->id == id; };
    const auto quest = find_first(now_task_list, has_id);
    return quest ? quest : find_first(now_tip_task_list, has_id);
}

void task_manager::add_old_task(ref<task> t) {
    (t->is_tips ? old_tip_task : old_task)[t->get_category()].push_back(t->id);
}

bool task_manager::contains_old_task(int id) const { return lists(old_task, id) || lists(old_tip_task, id); }

task_groups task_manager::task_array(bool is_tip) const {
    task_groups groups;
    for (const auto& t : is_tip ? now_tip_task_list : now_task_list) groups[t->get_category()].push_back(t->id);
    return groups;
}

void task_manager::check_task_44(const std::vector<ref<item>>& l) {
    int herbs = 0;
    bool has_furnace = false;
    for (const auto& entry : l) {
        if (entry->type == item_type::lingbao) herbs += entry->num;
        // The qualified name is needed because the member contains hides the free function.
        if (entry->type == item_type::wupin && qingya::contains(entry->gt, gift_type::danlu)) has_furnace = true;
    }
    if (has_furnace && herbs >= 2) game().tam->process_task(task_id::gather_alchemy_kit);
}

void task_manager::task_time_process() {
    const held_list quests{now_task_list, "任务"};
    const held_list items{now_tip_task_list, "事项"};
    // Both lists are counted down before anything fails, so failure hooks cannot alter a list
    // while these loops walk it.
    for (const auto& t : quests.tasks) count_down(*this, quests, *t);
    for (const auto& t : items.tasks) count_down(*this, items, *t);
    fail_overdue(*this, quests);
    fail_overdue(*this, items);
}

}  // namespace qingya
