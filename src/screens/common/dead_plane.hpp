#pragma once

#include "ui/label.hpp"
#include "ui/panel.hpp"

namespace qingya {

// The end of a life. It lies over the title menu until one of its three ways out is taken.
class dead_plane : public ui::shade {
public:
    explicit dead_plane(ui::action open_save_list);

    void show_death(const std::string& text);

private:
    ui::label* dead_text_;
};

}  // namespace qingya
