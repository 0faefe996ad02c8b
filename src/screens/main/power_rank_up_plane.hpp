#pragma once

#include "screens/main/game_manager.hpp"
#include "ui/window.hpp"

namespace qingya {

// The player's realm tracks, of which one is picked for a breakthrough.
class power_rank_up_plane : public ui::window {
public:
    static constexpr layer home_layer = layer::panels;

    power_rank_up_plane();

    void open_power_rank_up_plane();
    void refresh();
};

}  // namespace qingya
