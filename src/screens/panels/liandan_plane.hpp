#pragma once

#include "screens/main/game_manager.hpp"
#include "screens/panels/danfang_plane.hpp"
#include "ui/bar.hpp"
#include "ui/image.hpp"

namespace qingya {

// Alchemy: the furnace on the left and its slots on the right. A slot is filled in a window of its own.
class liandan_plane : public ui::window {
public:
    static constexpr layer home_layer = layer::panels;

    liandan_plane();

    void open_liandan_plane();

private:
    void add_shelf_buttons(ui::node& parent, ui::rect& footer);
    void build_editor();

    void refresh();
    void show_furnace();
    void add_slot(int index);
    void show_editor();

    alchemy_bench bench_{[this] { refresh(); }};

    ui::image* cold_furnace_;
    ui::image* lit_furnace_;
    ui::bar* durability_;
    ui::button* danlu_button_;
    ui::label* level_text_;
    ui::scroll_view* slots_;
    ui::button* liandan_button_;

    ui::window* editor_;
    ui::stack* material_buttons_;
    ui::stack* element_points_;
    ui::label* liandan_result_pro_text_;

    danfang_plane* cards_;
};

}  // namespace qingya
