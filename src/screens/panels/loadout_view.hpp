#pragma once

#include "activities/loadout.hpp"
#include "screens/panels/item_grid.hpp"
#include "ui/tabs.hpp"

namespace qingya {

// The character sheet's page on which methods and skills are dragged from the skill bag into their slots.
class loadout_view : public ui::node {
public:
    explicit loadout_view(ui::point size);

    void start();
    void refresh();
    ui::button& skill_system_button() { return *skill_system_button_; }

    // The hint about fitting skills is given once each time the sheet is open.
    bool is_display_gongfacao_tips = false;

private:
    void display_skill_bag(bool is_skill, bool is_can_sks = false);
    void list_skills(const std::vector<ref<skill>>& skills);
    void list_methods(const std::vector<ref<skill_system>>& methods);

    void update_skill_system();
    void add_slot(int index);
    void press_method_slot();
    void press_slot(int index);

    void display_info(const loadout::info& page);
    void display_message(const std::string& message);

    ui::button* skill_system_button_;
    ui::button* shentong_button_;
    ui::scroll_view* slots_;
    ui::tabs* labels_;
    item_grid* skill_bag_;
    ui::scroll_view* info_;
};

}  // namespace qingya
