/*
 * Lists the dishes the player knows, shows what each one needs, and cooks one portion at a time.
 * The rows only inform: cooking claims its ingredients from the bag anew, so a list that has gone
 * stale cannot decide the outcome.
 */
#include "activities/cooking.hpp"

#include "activities/ingredient_claims.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/messages.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya::cooking {

std::vector<ref<item>> known_dishes() {
    std::vector<ref<item>> dishes;
    for (const int id : game().food_book) dishes.push_back(item::get_item_by_id(item_type::food, id));
    return dishes;
}

std::string description(const ref<item>& dish) { return dish->get_use_info(nullptr) + "/" + dish->info; }

std::vector<ingredient_row> rows(const item& dish) {
    std::vector<ingredient_row> lines;
    for (const material& ingredient : dish.materials) {
        // The count is that of one entry, not a sum over the bag. With no entry the plain item
        // lends its name and the count is 0, as in 0/2.
        const ref<item> held = ingredient_claims::best_entry(ingredient);
        const ref<item> shown = held ? held : item::get_item_by_id(ingredient.type, ingredient.id);
        lines.push_back({.caption = shown->_name(),
                         .count = text::format("{0}/{1}", held ? held->num : 0, ingredient.num),
                         .needed = ingredient.num});
    }
    return lines;
}

void creat_food(const ref<item>& dish) {
    if (!dish) return global_tips::tips("你还没选择要做的菜肴");
    ingredient_claims claims;
    // Nothing is consumed until all ingredients are covered, so a shortage ends here without using
    // up the others.
    if (!claims.add_from_bag(dish->materials)) return global_tips::tips("材料不足");
    claims.consume();
    player_bag().add_item(item_type::food, dish->id);
    global_tips::tips("你成功烹饪了一份" + dish->_name());
}

}  // namespace qingya::cooking
