/*
 * Looks up tasks in the data table, words them for the screen and applies progress to them. A
 * report to a checklist item finishes it on the spot, whatever the value, and files it among the
 * old tasks. A quest counts up to its target and stays in the book.
 */
#include "world/task.hpp"

#include "core/messages.hpp"
#include "core/textasset_datas.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"
#include "world/map_info.hpp"
#include "world/task_hooks.hpp"

namespace qingya {
namespace {

// The item leaves the list before update_goal runs, because that searches the list to see whether
// the notice is out of date. The hook comes last and finds the item gone.
void finish_checklist_item(ref<task> done) {
    task_manager& book = *game().tam;
    book.add_old_task(done);
    game_tips::update_text("你已经完成事项：" + done->get_name(), tips_type::task);
    remove_first(book.now_tip_task_list, done);
    book.update_goal(done->id);
    task_hooks::on_checked_off(*done);
}

}  // namespace

bool task::exists(int id) { return id >= 0 && id < count_of(textasset_datas::records<ref<task>>("task")); }

ref<task> task::get_task_by_id(int id) { return textasset_datas::record<ref<task>>("task", id); }

// Without a dash, find gives npos and the whole name is kept.
std::string task::get_name() const {
    return (is_tips ? "<color=#90b6b9>" : "<color=#a79540>") + name.substr(0, name.find('-')) + "</color>";
}

std::string task::get_category() const {
    const auto pieces = text::split(name, "-");
    return pieces.size() > 1 ? pieces[1] : "";
}

std::string task::get_simple_text() const {
    if (is_tips) return simple_text;
    if (is_complete()) {
        const std::string where = place == anywhere ? "" : "(需要在" + map_info::get(place).color_name() + "交付)";
        return simple_text + "(已完成" + where + ")";
    }
    const std::string deadline = during > 0 ? text::format("(还剩下{0}月到时限)", during) : "";
    return simple_text + "(" + text::format("{0}/{1}{2}", process, max_process, deadline) + ")";
}

void task::change_process(int value) {
    if (is_tips) return finish_checklist_item(self());
    process += value;
    if (is_complete()) {
        // Caps the count: 9 of 11 plus 5 ends at 11.
        process = max_process;
        game_tips::update_text("你已完成任务：" + get_name(), tips_type::task);
    }
    game().tam->update_goal(id);
}

}  // namespace qingya
