/*
 * Lets the player pick a gender and the world's options before the talents are chosen. The gender
 * waits in gender_ until confirm hands it on, while an option is applied by its own choose
 * function as soon as it is pressed. Each press rebuilds its half of the window, so the marked
 * button follows the state just read.
 */
#include "screens/main/world_setting_plane.hpp"

#include "activities/world_options.hpp"
#include "core/character.hpp"
#include "screens/common/head_image_system.hpp"
#include "screens/main/talent_select_plane.hpp"
#include "world/data_manager.hpp"

namespace qingya {

world_setting_plane::world_setting_plane() : window("此世天地", 2000, 960) {
    closable(false);
    ui::rect page = area().inset(20, 0);
    add<ui::button>(page.cut_bottom(96, 24).centered(400, 96), "确定", [this] { confirm(); }).primary();
    figure_ = &add<ui::card>(page.cut_left(520, 56), ui::column(24, ui::align::center), 40);
    options_ = &add<ui::stack>(page, ui::column(26, ui::align::center));
    show_gender();
    show_options();
}

void world_setting_plane::show_gender() {
    figure_->clear();
    const portrait face = gender_ == gender::male ? portrait::male : portrait::female;
    figure_->add<ui::image>([face](QPainter& painter, ui::rect box) { paint_portrait(painter, box, face); })
        .sized(340, 340);
    figure_->add<ui::label>(game().player->name, ui::theme::heading).centered().one_line().sized(0, 72);
    auto& row = figure_->add<ui::stack>(ui::row());
    for (const auto& [caption, value] : {std::pair{"男", gender::male}, {"女", gender::female}}) {
        // gender_ is set before the redraw, which reads it for both the portrait and the marked
        // button.
        row.add<ui::button>(caption).choose(value == gender_).on_press([this, chosen = value] {
            gender_ = chosen;
            show_gender();
        });
    }
}

void world_setting_plane::show_options() {
    options_->clear();
    for (const world_options::group& group : world_options::groups()) {
        auto& row = options_->add<ui::stack>(ui::row());
        row.add<ui::label>(group.title, 38, ui::theme::gold).sized(280, ui::theme::touch);
        for (const world_options::option& option : group.options) {
            // The choose function is copied into the handler, which runs long after this loop.
            // Drawing again asks for the groups anew, so a choice that alters other options shows
            // too.
            row.add<ui::button>(option.caption).choose(option.chosen).on_press([this, choose = option.choose] {
                choose();
                show_options();
            });
        }
    }
}

void world_setting_plane::confirm() {
    world_options::confirm(gender_);
    // Removal comes last, after the next window is open, and nothing touches this one afterwards.
    screen<talent_select_plane>().open();
    remove();
}

}  // namespace qingya
