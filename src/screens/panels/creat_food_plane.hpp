#pragma once

#include "screens/main/game_manager.hpp"
#include "screens/panels/workshop_parts.hpp"

namespace qingya {

// Cooking the dishes that the player has learned.
class creat_food_plane : public recipe_window {
public:
    static constexpr layer home_layer = layer::panels;

    creat_food_plane();

    void open_creat_food();

private:
    // Null clears the choice.
    void set_now_food(const ref<item>& dish);

    ref<item> now_food_;
};

}  // namespace qingya
