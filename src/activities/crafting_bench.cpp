/*
 * Holds a choice of recipes, the selected one and a stack for each of its ingredients, and makes
 * the item from them. Begin with `start`, then select a recipe; where the ingredients decide the
 * rank, a stack must also be put in every position before making. `select_material` runs parallel
 * to the recipe's materials and is sized anew with each selection. Each change of selection ends
 * in `changed_`, after the state is complete.
 */
#include "activities/crafting_bench.hpp"

#include "activities/ingredient_claims.hpp"
#include "core/bag.hpp"
#include "core/character.hpp"
#include "core/data_keys.hpp"
#include "core/ids/items.hpp"
#include "core/ids/task.hpp"
#include "core/messages.hpp"
#include "platform/text.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

// No item has this rank; as the end of a recipe's range it says that the ingredients decide.
constexpr float rank_of_ingredients = 9;

// The exact comparison of floats works because the marker is a small whole number, which a float
// holds precisely.
bool takes_picked_stacks(const item& recipe) { return recipe.rank_range.y == rank_of_ingredients; }

std::string name_of(const material& ingredient) { return item::get_item_by_id(ingredient.type, ingredient.id)->name; }

// One stack must cover the need alone: two stacks of 2 do not serve for 3.
std::vector<ref<item>> candidates_for(const material& ingredient) {
    return filter(player_bag().get_all_item(ingredient.type, ingredient.id),
                  [&](const ref<item>& stack) { return stack->num >= ingredient.num; });
}

// A stack that falls short has its count coloured, as with 2 held for a need of 3. Without a stack
// there is only a bare 0.
std::string count_text(const ref<item>& stack, const material& ingredient) {
    if (!stack) return "0";
    const std::string held = std::to_string(stack->num);
    return text::format("{0}/{1}", stack->num < ingredient.num ? "<color=#ED9FB5>" + held + "</color>" : held,
                        ingredient.num);
}

// A position is either filled, impossible to fill or still open. Only the impossible one leaves
// the flag unset, since there is nothing to choose.
ingredient_row picked_row(const material& ingredient, const ref<item>& stack) {
    if (stack) return {stack->_name(), count_text(stack, ingredient), true};
    if (candidates_for(ingredient).empty()) return {name_of(ingredient) + "不足", ""};
    return {"选择" + name_of(ingredient), "", true};
}

// The null result lets a maker show its toast and give up in one statement.
ref<item> refuse(const std::string& reason) {
    global_tips::tips(reason);
    return nullptr;
}

}  // namespace

void crafting_bench::start(const std::vector<material>& recipes) {
    creat_list.clear();
    for (const material& entry : recipes) {
        const ref<item> recipe = item::get_item_by_id(entry.type, entry.id);
        // A rank in the entry overrides the item's own; `none` keeps it.
        if (entry.rank != item_rank::none) recipe->rank = entry.rank;
        // The yield of one making, which is at least 1 even where the recipe states none. The
        // clones made later take it over.
        recipe->num = std::max(recipe->creat_num, 1);
        creat_list.push_back(recipe);
    }
    // The old selection belonged to the previous list, so it is dropped together with its stacks.
    select_creat_item(nullptr);
}

void crafting_bench::select_creat_item(const ref<item>& recipe) {
    select_material.assign(recipe ? recipe->materials.size() : 0, nullptr);
    select_item = recipe;
    changed_();
}

void crafting_bench::select_material_item(int position) {
    // The callback keeps a pointer to this bench, which must therefore outlive the dialog. The
    // position is copied and must still exist when the choice is made.
    dialogs().select_item({.title = "选择此处要放置的材料",
                           .items = candidates_for(select_item->materials.at(position)),
                           .picked = [this, position](ref<item> stack) { put_material_item(position, stack); }});
}

void crafting_bench::put_material_item(int position, const ref<item>& stack) {
    select_material.at(position) = stack;
    changed_();
}

ref<item> crafting_bench::creat_item() {
    if (!select_item) return refuse("没有选择要制作的物品");
    const ref<item> made =
        takes_picked_stacks(*select_item) ? make_from_picked_stacks() : make_from_fixed_ingredients();
    // A failed making ends before any action points are spent and keeps the selection, so the
    // player can correct it.
    if (!made) return nullptr;
    player_bag().add_item(made);
    game().remove_ac_point(ac_cost);
    // Done only after making, which reads the selection. The made item is a clone and is not
    // affected.
    select_creat_item(nullptr);
    game().tam->advance_if_held(task_id::craft_item);
    return made;
}

ref<item> crafting_bench::make_from_picked_stacks() const {
    // A single open position is enough to refuse.
    if (contains(select_material, ref<item>())) return refuse("还有材料没有选定");
    ingredient_claims claims;
    for (int position = 0; const material& ingredient : select_item->materials)
        claims.add(select_material.at(position++), ingredient.num);
    // Judged once the claims of all positions are gathered, and before anything is consumed.
    if (!claims.are_covered()) return refuse("材料不足");
    claims.consume();

    // A clone, because the rank set below must not change the recipe, which remains in the list.
    const ref<item> made = clone(select_item);
    made->rank = ingredient_claims::mean_rank(select_material);
    // This ring's use value is its rank, so it has to be set again once the ingredients have
    // decided the rank.
    if (made->is(item_type::zhuangbei, zhuangbei_id::tree_sprite_ring))
        made->set_data(item_key::use_value, static_cast<float>(made->rank));
    return made;
}

// The result keeps the rank and number that `start` gave the recipe; the quality of the
// ingredients plays no part.
ref<item> crafting_bench::make_from_fixed_ingredients() const {
    ingredient_claims claims;
    if (!claims.add_from_bag(select_item->materials)) return refuse("材料不足");
    claims.consume();
    return clone(select_item);
}

std::vector<ingredient_row> crafting_bench::rows() const {
    std::vector<ingredient_row> lines;
    for (int position = 0; position < count_of(select_material); ++position) {
        const material& ingredient = select_item->materials.at(position);
        if (takes_picked_stacks(*select_item)) {
            lines.push_back(picked_row(ingredient, select_material[position]));
        } else {
            lines.push_back({name_of(ingredient), count_text(ingredient_claims::best_entry(ingredient), ingredient)});
        }
        // Set here for both kinds of row, as neither of the branches above fills it in.
        lines.back().needed = ingredient.num;
    }
    return lines;
}

std::string crafting_bench::description() const {
    if (!select_item) return {};
    return select_item->get_use_info(nullptr) + (takes_picked_stacks(*select_item) ? "[需要配置材料]" : "") +
           "\n<color=#918B7F>" + select_item->info + "</color>";
}

}  // namespace qingya
