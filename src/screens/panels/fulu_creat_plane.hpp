#pragma once

#include "activities/talisman_bench.hpp"
#include "screens/main/game_manager.hpp"
#include "ui/window.hpp"

namespace qingya {

// Talisman making: the talisman on the left, the places for its herbs on the right.
class fulu_creat_plane : public ui::window {
public:
    static constexpr layer home_layer = layer::panels;

    fulu_creat_plane();

    void open_plane(int fulu_id);

private:
    void start_button();

    talisman_bench bench_{[this] { start_button(); }};

    ui::label* name_text_;
    ui::label* tips_text_;
    ui::label* effect_text_;
    ui::stack* positions_;
};

}  // namespace qingya
