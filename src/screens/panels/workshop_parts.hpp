#pragma once

#include <string>
#include <vector>

#include "activities/crafting_bench.hpp"
#include "screens/panels/item_grid.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/window.hpp"

// What the alchemy, crafting, cooking and talisman screens have in common.
namespace qingya {

// A place for one herb, named "材料1", "材料2" and so on. `herb` is null while it is empty.
ui::button& add_material_button(ui::node& parent, int position, const ref<item>& herb, ui::action on_press);

// The action points in hand, for the foot of a window.
class action_points_label : public ui::label {
public:
    action_points_label();
};

// A window with a grid of recipes on the left, and the chosen one with its ingredients on the right.
class recipe_window : public ui::window {
protected:
    recipe_window(std::string title, const std::string& make_caption);

    void list_recipes(const std::vector<ref<item>>& recipes, const std::function<void(ref<item>)>& choose);
    // `pick` gets the position of a row whose stack the player wants to pick.
    void show_recipe(const item& recipe, const std::string& description, const std::vector<ingredient_row>& rows,
                     const std::function<void(int)>& pick = {});
    // In place of a recipe.
    void show_notice(const std::string& notice);

    ui::button* creat_button_;

private:
    item_grid* recipes_;
    ui::scroll_view* page_;
};

}  // namespace qingya
