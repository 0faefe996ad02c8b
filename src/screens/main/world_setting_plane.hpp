#pragma once

#include "core/enums.hpp"
#include "screens/main/game_manager.hpp"
#include "ui/window.hpp"

namespace qingya {

// The second step of a new game: the player's gender and the rules of the world.
class world_setting_plane : public ui::window {
public:
    static constexpr layer home_layer = layer::creation;

    world_setting_plane();

private:
    void show_gender();
    void show_options();
    void confirm();

    gender gender_ = gender::male;
    ui::card* figure_;
    ui::stack* options_;
};

}  // namespace qingya
