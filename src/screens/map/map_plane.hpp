#pragma once

#include "core/enums.hpp"
#include "screens/common/deferred_redraw.hpp"
#include "screens/main/game_manager.hpp"
#include "ui/tabs.hpp"
#include "ui/window.hpp"

namespace qingya {

class map_drag;

// The world map: pick an area, then one of its places, and set out.
class map_plane : public ui::window {
public:
    static constexpr layer home_layer = layer::panels;

    map_plane();

    void open_map();
    void start_map_ui() { redraw_.request(); }

private:
    void open_small_plane(int a, map_type t);
    void display_map_info(int id);
    void close_cards();

    ui::tabs* big_map_buttons_;
    map_drag* map_;
    ui::panel* small_map_bg_;
    ui::panel* map_info_plane_;
    // The map first opens on the player, and from then on as it was left.
    bool has_been_opened_ = false;
    deferred_redraw redraw_;
};

}  // namespace qingya
