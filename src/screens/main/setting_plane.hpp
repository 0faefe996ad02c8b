#pragma once

#include "screens/main/game_manager.hpp"
#include "ui/window.hpp"

namespace qingya {

// The toggles, and the two ways out of a game.
class setting_plane : public ui::window {
public:
    static constexpr layer home_layer = layer::panels;

    setting_plane();
};

}  // namespace qingya
