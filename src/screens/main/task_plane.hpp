#pragma once

#include <set>

#include "core/fwd.hpp"
#include "platform/ref.hpp"
#include "screens/main/game_manager.hpp"
#include "ui/scroll_view.hpp"
#include "ui/tabs.hpp"
#include "ui/window.hpp"

namespace qingya {

// The quest book: quests and checklist items, held or finished, and the details of one.
class task_plane : public ui::window {
public:
    static constexpr layer home_layer = layer::panels;

    task_plane();

    void open_task_plane();
    // Shows the same tab, groups and task as things stand now.
    void refresh();

private:
    // Whether it is of checklist items, and its name.
    using group_key = std::pair<bool, std::string>;

    void show_tab(bool is_new);
    void add_block(bool is_tips);
    void add_group(const group_key& key, const std::vector<int>& ids);
    void creat_task_button(const ref<task>& t);
    void display_task();
    void set_task_reward(const task& t);

    ui::tabs* tabs_;
    ui::scroll_view* list_;
    ui::handle<> chosen_row_;
    ui::scroll_view* detail_;
    ui::button *set_task_button_, *end_task_button_;

    // The tab of held tasks is open, not that of finished ones.
    bool is_new_ = true;
    std::set<group_key> expanded_;
    ref<task> now_task_;
};

}  // namespace qingya
