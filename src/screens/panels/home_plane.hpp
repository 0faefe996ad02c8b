/*
 * Holds the estate window's parts as plain pointers, which the constructor fills in; the page enum
 * numbers both the tabs and the array of page nodes, and a change made elsewhere reaches the open
 * page through refresh.
 */
#pragma once

#include <array>

#include "screens/common/deferred_redraw.hpp"
#include "screens/main/game_manager.hpp"
#include "screens/panels/estate_view.hpp"
#include "screens/panels/ordinary_bag_display.hpp"
#include "ui/window.hpp"

namespace qingya {

// The player's estate: its plots, storage, residents and work orders, one page each.
class home_plane : public ui::window {
public:
    static constexpr layer home_layer = layer::panels;

    home_plane();

    void display_home();
    // Redraws the page that is open.
    void refresh() { redraw_.request(); }

private:
    // The values index close_planes_ and match the order of the tab captions, so a new page needs
    // changes in all three.
    enum page { plots, storage, residents, jobs };

    void add_residents_page(ui::rect box);
    void turn_to(page which);
    void fill_page();
    void open_home_chest();
    void open_character_change_plane();
    void open_job_list_plane();
    void list_people(ui::node& list, const std::vector<ref<character>>& people, const std::string& move_caption);
    void add_job_row(const ref<job>& order);

    ui::label* name_text_;
    ui::tabs* page_tabs_;
    // One node per page; turn_to hides those not chosen.
    std::array<ui::node*, 4> close_planes_;
    estate_view* estate_;
    ordinary_bag_display* home_chest_;
    ordinary_bag_display* player_bag_;
    ui::label* home_reside_num_title_;
    ui::scroll_view* home_character_transform_;
    ui::scroll_view* player_character_transform_;
    ui::scroll_view* job_list_transform_;
    deferred_redraw redraw_;
};

}  // namespace qingya
