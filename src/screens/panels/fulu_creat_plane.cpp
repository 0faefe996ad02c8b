/*
 * Builds the talisman window once and fills it for the talisman asked for. open_plane starts the
 * bench first, because the name, tips and effect are read from it, and opens the window last. The
 * bench holds a callback to start_button, which rebuilds the grid of material buttons from the
 * bench's links.
 */
#include "screens/panels/fulu_creat_plane.hpp"

#include "screens/panels/workshop_art.hpp"
#include "screens/panels/workshop_parts.hpp"
#include "ui/image.hpp"

namespace qingya {

fulu_creat_plane::fulu_creat_plane() : window("炼制符箓", 1860, 960) {
    ui::rect page = area();
    const ui::rect paper = page.cut_left(340, 48);
    add<ui::image>(paper, workshop_art::talisman_paper);
    name_text_ = &add<ui::label>(paper.centered(140, 400), "", 76).vertical().on_paper().centered();
    name_text_->tint(ui::theme::cinnabar).one_line().bold();

    ui::rect footer = page.cut_bottom(96);
    auto& make = add<ui::button>(footer.cut_right(380), "开始炼制").primary();
    make.badge(std::to_string(talisman_bench::ac_cost)).on_press([this] {
        // A false result leaves the window open.
        if (bench_.lianzhi_fulu()) close();
    });
    add<action_points_label>(footer);

    tips_text_ = &add<ui::heading>(page.cut_top(76));
    effect_text_ = &add<ui::label>(page.cut_top(120), "", 32).muted().top();
    positions_ = &add<ui::stack>(page, ui::grid(4, 200));
}

void fulu_creat_plane::open_plane(int fulu_id) {
    bench_.start(fulu_id);
    const ref<item> talisman = bench_.pattern();
    name_text_->set("<rotate=90>" + talisman->name + "</rotate>");
    tips_text_->set(bench_.tips_text());
    effect_text_->set(talisman->get_use_info(nullptr));
    open();
}

void fulu_creat_plane::start_button() {
    // The callback can come repeatedly, so the old buttons go first. Each handler keeps its own
    // copy of position.
    positions_->clear();
    for (int position = 0; position < bench_.material_count(); ++position) {
        add_material_button(*positions_, position, bench_.button_link[position],
                            [this, position] { bench_.select_fulu_material(position); });
    }
}

}  // namespace qingya
