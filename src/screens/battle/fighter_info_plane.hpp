#pragma once

#include "combat/fighter_sheet.hpp"
#include "platform/ref.hpp"
#include "ui/ui.hpp"

namespace qingya {

// A combatant's statistics, statuses and skills, as they stood when the tab was pressed.
class fighter_info_plane : public ui::window {
public:
    fighter_info_plane();

    void display_fc_info(ref<fight_character> fc);

private:
    void show_tab(int index);
    void show_details();
    void show_rows(const std::vector<fighter_sheet::row>& rows);

    ref<fight_character> fc_;
    ui::tabs* tabs_;
    ui::node* page_;
};

}  // namespace qingya
