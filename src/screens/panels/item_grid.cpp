/*
 * Lays out bag items as a grid of cells and keeps track of the chosen one. fill turns the given
 * cells into buttons and pads the grid with empty cells. A press runs the cell's own handler and
 * then moves the choice from the old button to the new. The buttons draw themselves from their
 * rank colour and their held, chosen and hovered states, while the grid decides which one is
 * chosen.
 */
#include "screens/panels/item_grid.hpp"

#include <algorithm>
#include <string_view>

#include "activities/inventory.hpp"
#include "screens/common/colors.hpp"
#include "ui/drawing.hpp"
#include "ui/markup.hpp"
#include "ui/stamp.hpp"
#include "ui/text_block.hpp"

namespace qingya {
namespace {

// Every cell keeps this much room around it, which the chosen one grows into.
constexpr double cell_margin = 5;
constexpr double corner_radius = 8;
constexpr double small_print_height = 30;

// A name that must break does so before a dot, keeping each part whole: "青华医典" / "·卷一·下".
std::string break_at_dots(const std::string& tagged) {
    constexpr std::string_view dot = "·";
    std::string result;
    std::size_t done = 0;
    for (std::size_t from = tagged.find(dot); from != std::string::npos; from = tagged.find(dot, from + dot.size())) {
        // A part ends at the next dot, tag or end of text, whichever is first, so that the wrapper
        // does not straddle a tag. A search that finds nothing gives npos, the largest value, and
        // min passes over it. In 青华医典·卷一·下 the first part runs from the first dot up to the
        // second.
        const std::size_t to = std::min({tagged.find('<', from), tagged.find(dot, from + dot.size()), tagged.size()});
        result += tagged.substr(done, from - done) + "<nobr>" + tagged.substr(from, to - from) + "</nobr>";
        done = to;
    }
    return result + tagged.substr(done);
}

class empty_cell final : public ui::node {
    void paint(QPainter& painter) override {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(ui::to_qt(bounds().inset(cell_margin)),
                         ui::to_qt(mix(ui::theme::well, ui::theme::panel, 0.45)));
        // Put back on for whatever is painted next; it was off to keep the edges of the square
        // sharp.
        painter.setRenderHint(QPainter::Antialiasing);
    }
};

}  // namespace

class bag_item_button final : public ui::node {
public:
    explicit bag_item_button(const grid_cell& cell) : tint_(to_ui(color_tool::get_item_rank_color(cell.rank))) {
        name_.set(break_at_dots(cell.name));
        note_.set(cell.note);
        if (cell.cargo.has_value()) draggable(cell.cargo);
    }

    void choose(bool is_chosen) {
        chosen_ = is_chosen;
        repaint();
    }

    std::string shown_text() const override {
        return ui::plain_text(name_.tagged()) + (note_.empty() ? "" : "\n" + ui::plain_text(note_.tagged()));
    }

    bool is_text_cut_off() const override { return name_.is_cut_off(name_box()) || note_.is_cut_off(note_box()); }

private:
    ui::rect inside() const { return bounds().inset(cell_margin + 8, cell_margin + 3); }
    ui::rect note_box() const { return inside().cut_bottom(small_print_height); }

    ui::rect name_box() const {
        ui::rect box = inside();
        // With a note, the name gives up 24 units of the note's 30, so the two boxes overlap by 6.
        if (!note_.empty()) box.cut_bottom(small_print_height - 6, 0);
        return box;
    }

    void paint(QPainter& painter) override {
        namespace theme = ui::theme;
        // Held wins over chosen: a chosen cell shows the well colour while it is held.
        const ui::color base = is_held() ? theme::well
                               : chosen_ ? mix(theme::button_chosen, theme::well, 0.35)
                                         : theme::card;
        const ui::color face = mix(base, tint_, is_hovered() ? 0.2 : 0.12);
        const ui::color line = chosen_ ? theme::bright_gold : mix(theme::hairline, tint_, 0.45);
        ui::stamp{"item cell", {base, face, line}, {16, 0}}.draw(painter, bounds(), [&](QPainter& sheet, ui::rect box) {
            // Choosing moves the edge out by 3 units, from 5 to 2, and doubles the line.
            ui::draw_rounded(sheet, box.inset(chosen_ ? 2 : cell_margin), corner_radius,
                             ui::vertical_wash(0, box.h, base, face), line, chosen_ ? 4 : 2);
        });
        name_.draw(painter, name_box(), {.ground = face});
        note_.draw(painter, note_box(), {.ink = chosen_ ? theme::bright_gold : theme::gold, .ground = face});
    }

    ui::text_block name_{{.size = 32, .across = ui::align::center, .spacing = 1.1}};
    ui::text_block note_{{.size = 26, .across = ui::align::end, .spacing = 1.1, .wraps = false}};
    ui::color tint_;
    bool chosen_ = false;
};

item_grid::item_grid(double cell_height, int least_cells)
    : scroll_view(ui::grid(inventory::grid_columns, cell_height, 0)), least_cells_(least_cells) {}

void item_grid::fill(const std::vector<grid_cell>& cells) {
    clear();
    for (const grid_cell& cell : cells) {
        auto& button = add<bag_item_button>(cell);
        // on_press is copied because cells may be gone by the time of a press.
        button.set_on_press([this, &button, on_press = cell.on_press] {
            // The handler comes first, as it may close another detail panel and with it clear the choice.
            const ui::handle<bag_item_button> pressed = button;
            if (on_press) on_press();
            clear_choice();
            // Tested because the handler may have removed this button; an empty handle then leaves
            // nothing chosen.
            if ((chosen_ = pressed)) pressed->choose(true);
        });
    }
    // Counts down, so a count of zero or less adds no empty cell.
    for (int left = inventory::filler_count(count_of(cells), least_cells_); left > 0; --left) add<empty_cell>();
}

void item_grid::clear_choice() {
    if (chosen_) chosen_->choose(false);
    chosen_ = {};
}

}  // namespace qingya
