#pragma once

#include "activities/talent_choice.hpp"
#include "screens/main/game_manager.hpp"
#include "ui/scroll_view.hpp"
#include "ui/tabs.hpp"
#include "ui/window.hpp"

namespace qingya {

// The last step of a new game: race and talents.
class talent_select_plane : public ui::window {
public:
    static constexpr layer home_layer = layer::creation;

    talent_select_plane();

private:
    void talent_ui_bind(ui::rect tab_strip, ui::rect foot);
    // A handler that changes the choice and then shows it.
    ui::action changing(ui::action change);
    void redraw();
    void show_offers();
    void show_detail();
    ui::stack& add_row(const std::string& title, int columns);
    void creat_talent_button(ui::node& row, const talent& t);
    void fill_up(ui::node& row, int columns);
    void confirm();

    talent_choice choice_;
    ui::stack* offers_;
    ui::scroll_view* detail_;
    ui::label* point_text_;
    ui::button* combo_button_;
};

}  // namespace qingya
