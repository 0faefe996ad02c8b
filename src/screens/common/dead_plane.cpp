/*
 * Builds the screen shown at a death and keeps it hidden until show_death supplies the text.
 * Closing hides it at once, loading first opens the save list, and rebirth is handed the hiding as
 * a callback.
 */
#include "screens/common/dead_plane.hpp"

#include "activities/rebirth.hpp"
#include "ui/ui.hpp"

namespace qingya {

dead_plane::dead_plane(ui::action open_save_list) {
    add<ui::backdrop>(ui::scenery::night);
    add<ui::shade>(ui::theme::shade.with_alpha(0.45));
    ui::rect page = ui::canvas_area.centered(1400, 700);
    add<ui::label>(page.cut_top(220), "身 死 道 消", 150, ui::theme::text).centered();
    add<ui::divider>(page.cut_top(12));

    auto& ways_out = add<ui::stack>(page.cut_bottom(100), ui::row(48));
    ways_out.add<ui::button>("关闭", [this] { hide(); });
    ways_out.add<ui::button>("读取存档", [this, open_save_list] {
        open_save_list();
        hide();
    });
    ways_out.add<ui::button>("完成转生", [this] { rebirth::ask_to_complete([this] { hide(); }); }).primary();

    // The label gets what the cuts above have left of the page, 368 of 700 units, so it must come
    // after them.
    dead_text_ = &add<ui::label>(page, "", ui::theme::heading).centered();
    hide();
}

void dead_plane::show_death(const std::string& text) {
    dead_text_->set(text);
    show();
}

}  // namespace qingya
