#pragma once

#include "screens/main/game_manager.hpp"
#include "screens/panels/workshop_parts.hpp"

namespace qingya {

// Crafting, from the player's own recipes or the smith's.
class creat_item_plane : public recipe_window {
public:
    static constexpr layer home_layer = layer::panels;

    creat_item_plane();

    void start_plane(const std::vector<material>& recipes);
    void refresh();

private:
    void creat_item();

    crafting_bench bench_{[this] { refresh(); }};
};

}  // namespace qingya
