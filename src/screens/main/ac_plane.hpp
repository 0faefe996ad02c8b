#pragma once

#include <array>

#include "activities/action_menu.hpp"
#include "screens/main/game_manager.hpp"
#include "ui/scroll_view.hpp"
#include "ui/window.hpp"

namespace qingya {

// The month's action menu.
class ac_plane : public ui::window {
public:
    static constexpr layer home_layer = layer::panels;

    ac_plane();

    // Refused with a toast while the player cannot act.
    void open_ac_plane();
    // Offers what can be done now; closes when the player can no longer act.
    void refresh();

private:
    void creat_ac_button(ui::node& column, const offered_action& offer);

    std::array<ui::scroll_view*, action_menu::column_count> columns_;
    ui::label* footer_;
};

}  // namespace qingya
