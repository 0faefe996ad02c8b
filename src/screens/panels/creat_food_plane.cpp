/*
 * Lists the known dishes and cooks the chosen one, which now_food_ holds between the two presses.
 */
#include "screens/panels/creat_food_plane.hpp"

#include "activities/cooking.hpp"

namespace qingya {

creat_food_plane::creat_food_plane() : recipe_window("烹饪", "开始烹饪") {
    creat_button_->on_press([this] {
        cooking::creat_food(now_food_);
        // Choosing the same dish again redraws its recipe as things stand after the cooking.
        set_now_food(now_food_);
    });
}

void creat_food_plane::open_creat_food() {
    list_recipes(cooking::known_dishes(), [this](ref<item> dish) { set_now_food(dish); });
    set_now_food(nullptr);
    open();
}

void creat_food_plane::set_now_food(const ref<item>& dish) {
    now_food_ = dish;
    if (!dish) return show_notice("点选一道菜肴");
    show_recipe(*dish, cooking::description(dish), cooking::rows(*dish));
}

}  // namespace qingya
