#pragma once

#include "screens/common/deferred_redraw.hpp"
#include "screens/main/game_manager.hpp"
#include "ui/bar.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"

namespace qingya {

class head_image_system;

// The rim of the main screen: how the player stands, along the top, and the buttons along the bottom.
class status_plane : public ui::node {
public:
    static constexpr layer home_layer = layer::status;

    status_plane();

    void update() { redraw_.request(); }
    // Puts a dot on each button that this game's player has never pressed.
    void red_point_start();

private:
    void add_vitals(ui::rect box);
    void add_date(ui::rect box);
    void add_purse_and_goal(ui::rect box);
    void ui_bind();
    void show_vitals();
    void show_surroundings();

    head_image_system* player_head_image_;
    ui::label *name_text_, *realm_text_;
    ui::bar *player_hp_slider_, *player_mp_slider_, *player_power_slider_;
    ui::label *time_text_, *now_place_text_;
    ui::label *player_gold_text_, *player_silever_text_, *player_copper_text_, *task_tips_text_;
    ui::button *character_button_, *ac_point_text_, *task_button_, *map_button_;
    deferred_redraw redraw_;
};

}  // namespace qingya
