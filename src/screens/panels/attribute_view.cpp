/*
 * Turns the lists that character_sheet draws up for a character into cards, labels and buttons in
 * a column that the caller owns. Each fill function clears the column first, so the same column
 * can be filled again for another character or after a change. The small helpers append one grid
 * apiece, and the order of their calls is the order of the blocks down the column. Nothing is kept
 * here between calls.
 */
#include "screens/panels/attribute_view.hpp"

#include "activities/character_sheet.hpp"
#include "activities/inventory.hpp"
#include "core/item.hpp"
#include "core/messages.hpp"
#include "screens/common/colors.hpp"
#include "ui/ui.hpp"

namespace qingya::attribute_view {
namespace {

using character_sheet::attribute;
using character_sheet::attribute_list;

constexpr double tile_gap = 10;

// The action holds its own copy of the hint, because the list the figure came from may be gone
// when the press comes.
ui::action explain(const attribute& figure) {
    return [hint = figure.hint] { global_tips::tips(hint); };
}

ui::stack& add_grid(ui::node& column, int columns, double height = ui::theme::touch) {
    return column.add<ui::stack>(ui::grid(columns, height, tile_gap));
}

void add_lines(ui::node& column, const attribute_list& figures) {
    auto& grid = add_grid(column, 3);
    for (const attribute& figure : figures) {
        auto& tile = grid.add<ui::card>(ui::layout{}, 8);
        // The name's strip is cut out of the rectangle first, and the value gets what is left, so
        // the two labels cannot be added in the other order.
        ui::rect inside = tile.area().inset(12, 0);
        tile.add<ui::label>(inside.cut_left(72), figure.name, 32).muted();
        tile.add<ui::label>(inside, figure.value).right().spacing(1.1);
        // A figure without a hint stays a plain card: no accent and nothing to press.
        if (!figure.hint.empty()) tile.accent(ui::theme::button_line).on_press(explain(figure));
    }
}

void add_gauges(ui::node& column, const attribute_list& figures) {
    // As many columns as figures puts the gauges side by side in one row: five figures make five
    // columns.
    auto& grid = add_grid(column, count_of(figures), 116);
    for (const attribute& figure : figures) {
        auto& tile = grid.add<ui::card>(ui::layout{}, 10).sunken();
        tile.add<ui::label>(tile.area().row(0, 2, 0), figure.name, 32).centered();
        tile.add<ui::label>(tile.area().row(1, 2, 0), figure.value).centered().one_line();
    }
}

void add_buttons(ui::node& column, const attribute_list& figures, int columns) {
    // Without this an empty list would still leave a grid in the column. fill_traits counts on it
    // and puts its own note there instead.
    if (figures.empty()) return;
    auto& grid = add_grid(column, columns);
    for (const attribute& figure : figures)
        grid.add<ui::button>(figure.name, explain(figure)).font_size(32).badge(figure.value);
}

}  // namespace

void fill_attributes(ui::node& column, const character& c) {
    column.clear();
    add_lines(column, character_sheet::profile(c));
    add_buttons(column, character_sheet::tastes(c), 3);
    column.add<ui::heading>("根骨");
    add_lines(column, character_sheet::qualities(c));
    add_gauges(column, character_sheet::elements(c));
}

void fill_traits(ui::node& column, const character& c) {
    column.clear();
    // The heading for natures goes in only with something beneath it, whereas the one for statuses
    // stays and is followed by a note when there are none.
    if (const attribute_list natures = character_sheet::natures(c); !natures.empty()) {
        column.add<ui::heading>("性格", ui::theme::body);
        add_buttons(column, natures, 3);
    }
    column.add<ui::heading>("天赋与状态", ui::theme::body);
    const attribute_list statuses = character_sheet::statuses(c);
    add_buttons(column, statuses, 1);
    if (statuses.empty()) column.add<ui::label>("无").muted().centered();
}

void fill_equipment(ui::node& column, const character& c) {
    column.clear();
    auto& grid = add_grid(column, 1, 84);
    for (const auto& slot : character_sheet::equipment(c)) {
        auto& tile = grid.add<ui::card>(ui::layout{}, 8);
        ui::rect inside = tile.area().inset(16, 0);
        // An empty slot must be finished here, as the accent below reads the rank of the worn
        // item.
        if (!slot.worn) {
            tile.sunken().add<ui::label>(inside, slot.caption(), 32, ui::theme::faint);
            continue;
        }
        tile.accent(mix(ui::theme::hairline, to_ui(color_tool::get_item_rank_color(slot.worn->rank)), 0.45));
        tile.add<ui::label>(inside.cut_left(130), inventory::type_name(slot.type), 32).muted();
        tile.add<ui::label>(inside, slot.caption()).right().one_line();
    }
}

}  // namespace qingya::attribute_view
