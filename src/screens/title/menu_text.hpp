#pragma once

#include "platform/frame_loop.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"

namespace qingya {

// The intro: the world's legend, typed a character at a time. A press completes it.
class menu_text : public ui::shade {
public:
    menu_text();

private:
    void type_next();
    void finish();

    ui::label* legend_;
    ui::button* close_button_;
    int typed_ = 0;
    frame_loop::ticket next_character_;
};

}  // namespace qingya
