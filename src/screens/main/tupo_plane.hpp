#pragma once

#include "core/enums.hpp"
#include "screens/main/game_manager.hpp"
#include "ui/scroll_view.hpp"
#include "ui/window.hpp"

namespace qingya {

// A breakthrough being prepared: the formation, how the attempt stands, and the attempt.
class tupo_plane : public ui::window {
public:
    static constexpr layer home_layer = layer::panels;

    tupo_plane();

    void open_tupo_plane(pr_type type);
    void refresh();

private:
    void show_formation();
    void show_prospect();

    ui::node* dark_lines_;
    ui::node* lit_lines_;
    ui::node* circle_;
    ui::scroll_view* report_;
};

}  // namespace qingya
