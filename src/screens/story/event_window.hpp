#pragma once

#include "screens/main/game_manager.hpp"
#include "ui/panel.hpp"

namespace qingya {

struct event_entity;

// Draws the open story window, as high as its text and choices need.
class event_window : public ui::shade {
public:
    static constexpr layer home_layer = layer::story;

    void update();

private:
    void draw(event_entity& story);
};

}  // namespace qingya
