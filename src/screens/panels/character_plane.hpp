#pragma once

#include <map>

#include "core/fwd.hpp"
#include "platform/ref.hpp"
#include "screens/main/game_manager.hpp"
#include "ui/scroll_view.hpp"
#include "ui/window.hpp"

namespace qingya {

class head_image_system;
class loadout_view;
class ordinary_bag_display;

// The character sheet. Whom it shows is kept in `scene().now_character`.
class character_plane : public ui::window {
public:
    static constexpr layer home_layer = layer::panels;

    character_plane();

    // What the main screen's character button does: the player, on the first page.
    void open_on_player();
    // Does nothing when that would leave a loadout that may not be left.
    void display_character(ref<character> p);
    // Shows the same page as things stand now; the player's, once the character on display is out of reach.
    void refresh();

private:
    enum class page { bag, attributes, loadout, interactions };

    void bind_ui(ui::rect strip);
    void bind_red_points();
    bool may_leave_page();
    void turn_to(page wanted);
    void show_page(page wanted);
    void update_page();
    void creat_character();
    void open_jiaohu();

    page page_ = page::bag;
    std::map<page, ui::button*> page_buttons_;
    ui::button* near_button_;
    ui::label* ac_point_text_;
    ui::scroll_view* character_list_;

    ui::card* main_character_plane_;
    head_image_system* character_head_;
    ui::label* name_text_;
    // The equipment, or on the page of attributes the traits.
    ui::scroll_view* under_portrait_;

    ordinary_bag_display* obd_;
    ui::scroll_view* character_info_plane_;
    ui::scroll_view* jiaohu_plane_;
    loadout_view* equip_skill_plane_;
};

}  // namespace qingya
