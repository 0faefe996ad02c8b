#pragma once

#include "screens/main/game_manager.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"

namespace qingya {

class head_image_system;

// Draws the dialogue under way. The whole screen is its button.
class talk_plane : public ui::shade {
public:
    static constexpr layer home_layer = layer::talk;

    talk_plane();

    void update();

private:
    head_image_system* left_image_;
    ui::label* talker_name_text_;
    ui::label* talk_text_;
    ui::label* hint_;
};

}  // namespace qingya
