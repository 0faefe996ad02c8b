#pragma once

#include <string>
#include <vector>

#include "core/item.hpp"
#include "core/screens.hpp"

namespace qingya {

// One line of a recipe, as the player reads it.
struct ingredient_row {
    std::string caption;
    // Held and needed.
    std::string count;
    // The player may pick the stack for it.
    bool can_pick = false;
    int needed = 0;
};

// Makes items from a list of recipes. A recipe has either fixed ingredients and a fixed rank, or takes its rank from
// the stacks that the player picks for it.
class crafting_bench {
public:
    static constexpr int ac_cost = 20;

    // `changed` runs whenever the chosen recipe or a picked stack may be another.
    explicit crafting_bench(action changed = [] {}) : changed_(std::move(changed)) {}

    std::vector<ref<item>> creat_list;
    ref<item> select_item;
    // The stack picked for each ingredient, or null.
    std::vector<ref<item>> select_material;

    void start(const std::vector<material>& recipes);
    // Null clears the choice.
    void select_creat_item(const ref<item>& recipe);
    void select_material_item(int position);
    void put_material_item(int position, const ref<item>& stack);
    // Returns what was made, or null after a toast that says why not.
    ref<item> creat_item();

    // Both are empty while no recipe is chosen.
    std::vector<ingredient_row> rows() const;
    std::string description() const;

private:
    ref<item> make_from_picked_stacks() const;
    ref<item> make_from_fixed_ingredients() const;

    action changed_;
};

}  // namespace qingya
