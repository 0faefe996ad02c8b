/*
 * Shows tasks in foldable groups on the left and the chosen one on the right. The view is
 * determined by is_new_, expanded_ and now_task_: handlers change these and call refresh, which
 * rebuilds the list and details from the task manager. Opening the book or changing tabs goes
 * through show_tab, which resets all three. Rows hold nothing that must survive a rebuild.
 */
#include "screens/main/task_plane.hpp"

#include "activities/hand_in.hpp"
#include "platform/text.hpp"
#include "screens/common/empty_note.hpp"
#include "screens/common/key_word_label.hpp"
#include "ui/bar.hpp"
#include "world/data_manager.hpp"
#include "world/task.hpp"

namespace qingya {
namespace {

constexpr double task_indent = 36;

// Looked up at each use, so it is the task manager of the current game.
task_manager& book() { return *game().tam; }

// A reward with a count of 0 or less shows its name alone; a count of 3 adds ×3.
void add_reward(ui::node& grid, const hand_in::listed_reward& reward) {
    auto& chip = grid.add<ui::card>(ui::row(), 16);
    chip.add<ui::label>(reward.name, 32).one_line();
    if (reward.num > 0)
        chip.add<ui::label>(text::format("×{0}", reward.num), 32, ui::theme::bright_gold).right().sized(110, 0);
}

}  // namespace

task_plane::task_plane() : window("任务", 2100, 960) {
    ui::rect page = area();
    ui::rect left = page.cut_left(680, 24);
    ui::rect strip = left.cut_top(ui::theme::touch, 20);
    // Leaves out the width of the list's scroll gutter, so the tabs end where the rows below do.
    strip.w -= ui::scroll_view::gutter;
    tabs_ = &add<ui::tabs>(strip, ui::tabs::captions{"进行中", "已完成"}, [this](int tab) { show_tab(tab == 0); });
    list_ = &add<ui::scroll_view>(left, ui::column(10));

    auto& sheet = add<ui::card>(page, ui::layout{}, 32).sunken();
    ui::rect inside = sheet.area();
    auto& buttons = sheet.add<ui::stack>(inside.cut_bottom(96), ui::row(48));
    detail_ = &sheet.add<ui::scroll_view>(inside, ui::column(18));
    // Both handlers use now_task_ without testing it. They may, because display_task hides the two
    // buttons while no task is chosen.
    set_task_button_ = &buttons.add<ui::button>("追踪").sized(340, 96).on_press([this] {
        book().track(now_task_->id);
        close();
    });
    // The callback goes back to the held tasks, with the selection and the groups worked out anew.
    end_task_button_ = &buttons.add<ui::button>("交付").primary().sized(340, 96).on_press(
        [this] { hand_in::end_task(now_task_, [this] { show_tab(true); }); });
}

void task_plane::open_task_plane() {
    open();
    show_tab(true);
}

// Only the group with the tracked task starts unfolded, and that task is selected. With none
// tracked, or among finished tasks, all groups start folded and nothing is selected. The refresh
// must come before the reveal, because it is what makes the rows and records the chosen one.
void task_plane::show_tab(bool is_new) {
    is_new_ = is_new;
    tabs_->mark(is_new ? 0 : 1);
    expanded_.clear();
    now_task_ = is_new ? book().find_now_task(book().now_set_task) : nullptr;
    if (now_task_) expanded_.emplace(now_task_->is_tips, now_task_->get_category());
    refresh();
    list_->scroll_to_start();
    if (chosen_row_) chosen_row_->reveal();
}

void task_plane::refresh() {
    // A held task may have ended since the last look, so it is found again by id; if it is gone,
    // the details fall back to the empty note. A finished one is kept as it is.
    if (is_new_ && now_task_) now_task_ = book().find_now_task(now_task_->id);
    list_->clear();
    add_block(false);
    add_block(true);
    display_task();
}

// The two flags pick one of four sources: held or finished, each for checklist items or for
// quests. An empty source still gets its heading, with a line saying so.
void task_plane::add_block(bool is_tips) {
    const std::string kind = is_tips ? "事项" : "任务";
    list_->add<ui::heading>(kind, 36);
    const task_groups groups = is_new_ ? book().task_array(is_tips) : is_tips ? book().old_tip_task : book().old_task;
    if (groups.empty())
        list_->add<ui::label>((is_new_ ? "当前没有进行中的" : "没有已完成的") + kind).muted().centered().sized(0, 88);
    for (const auto& [name, ids] : groups) add_group({is_tips, name}, ids);
}

// The key holds the kind as well as the name, so a quest group and a checklist group of the same
// name fold separately.
void task_plane::add_group(const group_key& key, const std::vector<int>& ids) {
    const bool is_expanded = expanded_.contains(key);
    const std::string caption = is_expanded ? "－ " + key.second : "＋ " + key.second;
    auto& head = list_->add<ui::button>(color_tool::tagged(caption, is_expanded ? "FEE39B" : "C2C2C2"), [this, key] {
        // Erasing reports how many keys it removed: 1 means the group was open and is now folded,
        // 0 means it was folded and has to be opened.
        if (!expanded_.erase(key)) expanded_.insert(key);
        refresh();
    });
    const bool awaits_hand_in = any_of(ids, [](int id) { return hand_in::can_hand_in(book().find_now_task(id)); });
    // The badge normally counts the tasks, but among held ones a task ready to hand in takes
    // precedence, so it is noticed even in a folded group.
    head.left().badge(is_new_ && awaits_hand_in ? "可交付" : std::to_string(ids.size())).named(key.second);
    if (!is_expanded) return;
    // Held tasks come from the manager with their progress; finished ones are looked up by id.
    for (const int id : ids) creat_task_button(is_new_ ? book().find_now_task(id) : task::get_task_by_id(id));
}

void task_plane::creat_task_button(const ref<task>& t) {
    auto& line = list_->add<ui::stack>(ui::row(0));
    // An empty node of fixed width indents the row under its group.
    line.add<ui::node>().resize(task_indent, 1);
    auto& row = line.add<ui::button>(" " + t->get_name(), [this, t] {
        now_task_ = t;
        refresh();
        detail_->scroll_to_start();
    });
    row.left().choose(now_task_ && now_task_->id == t->id).named(ui::plain_text(t->get_name()));
    // Remembered so that show_tab can scroll to it.
    if (row.is_chosen()) chosen_row_ = row;
    if (hand_in::can_hand_in(t)) row.badge("可交付");
}

// Tracking is offered only for a held, incomplete task that is not tracked already. Handing in
// depends on hand_in alone.
void task_plane::display_task() {
    detail_->clear();
    const bool is_open = now_task_ && is_new_ && !now_task_->is_complete();
    set_task_button_->show(is_open && now_task_->id != book().now_set_task);
    end_task_button_->show(now_task_ && hand_in::can_hand_in(now_task_));
    if (!now_task_) {
        detail_->add<empty_note>("展开左侧的分类,选一件来看").sized(0, 600);
        return;
    }

    const task& t = *now_task_;
    detail_->add<ui::heading>(t.get_name(), 46);
    detail_->add<key_word_label>().set_string(ui_tool::replace_text_first(t.info), true, false);
    auto& goal = detail_->add<ui::card>(ui::column(12), 24);
    goal.add<ui::label>(t.simple_text, ui::theme::body, ui::theme::bright_gold);
    auto& progress = goal.add<ui::bar>(ui::theme::jade).sized(0, 44);
    // An open task shows its real progress, such as 3/10. Any other gets a full bar, 1 of 1,
    // whatever its counters say.
    is_open ? progress.set(t.process, t.max_process, text::format("{0}/{1}", t.process, t.max_process))
            : progress.set(1, 1, "(已完成)");
    // Only a held task with a positive term has months left to show.
    if (is_new_ && t.during > 0) goal.add<ui::label>(text::format("剩余期限{0}月", t.during), 32).muted().right();
    if (!t.is_tips) set_task_reward(t);
}

// Without rewards the heading is left out too.
void task_plane::set_task_reward(const task& t) {
    const std::vector<hand_in::listed_reward> rewards = hand_in::list_rewards(t);
    if (rewards.empty()) return;
    detail_->add<ui::heading>("奖励", 36);
    auto& grid = detail_->add<ui::stack>(ui::grid(2, 80, 12));
    for (const hand_in::listed_reward& reward : rewards) add_reward(grid, reward);
}

}  // namespace qingya
