/*
 * Holds what the making screens share: a button for one material, a label that keeps the action
 * points current, and a window with two sides. In that window list_recipes fills the grid, and a
 * click hands the recipe to the caller's function. show_recipe and show_notice each replace the
 * whole right page. The make button gets no handler here, so a derived window has to supply it.
 */
#include "screens/panels/workshop_parts.hpp"

#include "platform/text.hpp"
#include "screens/common/colors.hpp"
#include "screens/common/empty_note.hpp"
#include "world/data_manager.hpp"

namespace qingya {
namespace {

void add_row(ui::node& page, const ingredient_row& row, ui::action pick) {
    auto& line = page.add<ui::card>(ui::row(20), 10).sized(0, 108);
    if (row.can_pick) {
        line.add<ui::button>(row.caption, std::move(pick)).left();
    } else {
        // The wide space and the button's height keep a plain caption in line with rows that have
        // a button; pick is not used here.
        line.add<ui::label>("　" + row.caption, 36).sized(0, ui::theme::touch);
    }
    line.add<ui::label>(text::format("需 {0}", row.needed), 32).muted().right().sized(130, ui::theme::touch);
    line.add<ui::label>(row.count, 38, ui::theme::bright_gold).centered().sized(220, ui::theme::touch);
}

}  // namespace

ui::button& add_material_button(ui::node& parent, int position, const ref<item>& herb, ui::action on_press) {
    // Names count from 1, so position 0 is "材料1", and the name stays the same whether the place is
    // filled or empty.
    auto& place = parent.add<ui::button>("", std::move(on_press)).named(text::format("材料{0}", position + 1));
    if (!herb) return place.set("<color=#9a9a8c>＋</color>").font_size(56).sub("放入灵宝");
    return place.set(herb->_name())
        .sub(herb->get_element_point_string())
        .accent(to_ui(color_tool::get_item_rank_color(herb->rank)));
}

action_points_label::action_points_label() : label("", 32, ui::theme::gold) {
    // Months, stories and battles change them while the window stays open.
    each_frame([this](double) {
        if (is_shown()) set(text::format("行动力:{0}", game().now_ac_point));
    });
}

recipe_window::recipe_window(std::string title, const std::string& make_caption) : window(std::move(title), 2160, 980) {
    ui::rect page = area();
    const ui::rect shelves = page.cut_left(1080, 20);
    recipes_ = &add<item_grid>(shelves, shelves.h / 5);

    ui::rect footer = page.cut_bottom(96);
    creat_button_ = &add<ui::button>(footer.cut_right(380), make_caption).primary();
    add<action_points_label>(footer);
    add<ui::card>(page).sunken();
    page_ = &add<ui::scroll_view>({page.x + 28, page.y + 20, page.w - 40, page.h - 40}, ui::column(12));
}

void recipe_window::list_recipes(const std::vector<ref<item>>& recipes, const std::function<void(ref<item>)>& choose) {
    std::vector<grid_cell> cells;
    for (const ref<item>& recipe : recipes) {
        // A recipe that makes one item shows no number; one that makes three shows "×3".
        const std::string yield = recipe->num > 1 ? text::format("×{0}", recipe->num) : "";
        // The cell holds its own copies of choose and recipe, because it is clicked long after
        // this call has ended.
        cells.push_back({recipe->_name(), recipe->rank, yield, [choose, recipe] { choose(recipe); }});
    }
    recipes_->fill(cells);
    recipes_->scroll_to_start();
}

void recipe_window::show_recipe(const item& recipe, const std::string& description,
                                const std::vector<ingredient_row>& rows, const std::function<void(int)>& pick) {
    page_->clear();
    page_->add<ui::heading>(recipe._name());
    page_->add<ui::label>(description, 32);
    // Without a pick function no row may have can_pick set, as calling an empty std::function
    // throws.
    for (int position = 0; position < count_of(rows); ++position)
        add_row(*page_, rows[position], [pick, position] { pick(position); });
}

void recipe_window::show_notice(const std::string& notice) {
    // No recipe is on the page any more, so none may stay marked in the grid.
    recipes_->clear_choice();
    page_->clear();
    page_->add<empty_note>(notice).sized(0, page_->height());
}

}  // namespace qingya
