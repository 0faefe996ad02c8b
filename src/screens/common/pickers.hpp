#pragma once

#include "core/screens.hpp"
#include "screens/main/game_manager.hpp"
#include "ui/window.hpp"

// Both pickers close before they call back, and keep nothing from one question to the next.
namespace qingya {

class select_item_plane : public ui::window {
public:
    static constexpr layer home_layer = layer::pickers;

    select_item_plane();

    void select_item(const item_choice& choice);
};

class select_num_plane : public ui::window {
public:
    static constexpr layer home_layer = layer::pickers;

    select_num_plane();

    void select_num(const number_choice& choice);
};

}  // namespace qingya
