#pragma once

#include "screens/main/game_manager.hpp"
#include "ui/window.hpp"

namespace qingya {

// The player's insights; a press on one tells what it does.
class wudao_plane : public ui::window {
public:
    static constexpr layer home_layer = layer::panels;

    wudao_plane() : window("悟道", 1400, 760) {}

    void open_wudao();
};

}  // namespace qingya
