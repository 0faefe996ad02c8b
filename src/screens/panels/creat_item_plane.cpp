/*
 * Puts a crafting bench behind the recipe window. Presses on recipes and materials go to bench_,
 * which holds the choice, and refresh, handed to the bench as its callback, redraws the window
 * from the bench's state.
 */
#include "screens/panels/creat_item_plane.hpp"

#include "platform/text.hpp"

namespace qingya {

creat_item_plane::creat_item_plane() : recipe_window("制作", "开始制作") {
    creat_button_->badge(std::to_string(crafting_bench::ac_cost)).on_press([this] { creat_item(); });
    on_close([] { main_screen().open_ac_plane(); });
}

void creat_item_plane::start_plane(const std::vector<material>& recipes) {
    bench_.start(recipes);
    list_recipes(bench_.creat_list, [this](ref<item> recipe) { bench_.select_creat_item(recipe); });
    open();
}

void creat_item_plane::refresh() {
    if (!bench_.select_item) return show_notice(bench_.creat_list.empty() ? "还没有可用的图纸" : "点选一张图纸");
    show_recipe(*bench_.select_item, bench_.description(), bench_.rows(),
                [this](int position) { bench_.select_material_item(position); });
}

void creat_item_plane::creat_item() {
    // A null result means nothing was made, and no notice is put up.
    if (const ref<item> made = bench_.creat_item())
        show_notice(text::format("已制成 {0} ×{1}", made->_name(), made->num));
}

}  // namespace qingya
