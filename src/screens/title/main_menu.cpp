/*
 * Builds the title scene: backdrop, title, menu, save window, announcement and, if wanted, the
 * intro. Children are added from back to front, so their order matters. The menu entries start or
 * load a game, open a window, show a tip or quit.
 */
#include "screens/title/main_menu.hpp"

#include <QCoreApplication>

#include "activities/game_session.hpp"
#include "activities/save_slots.hpp"
#include "core/messages.hpp"
#include "platform/application.hpp"
#include "screens/title/achievement_plane.hpp"
#include "screens/title/menu_text.hpp"
#include "screens/title/save_load_plane.hpp"
#include "ui/drawing.hpp"
#include "ui/schedule.hpp"
#include "ui/ui.hpp"

namespace qingya {
namespace {

constexpr const char* announcement =
    "\n"
    "以下对本次试玩的某些小标注进行解释：\n"
    "[未解锁]：此内容需要完成特殊成就才能解锁\n"
    "[未开放]：因为开发组体量极小开发速度可能有点慢,后面版本会更新\n"
    "[版本限定]：因为平台限制等多种原因此部分内容不会在该平台开放";

void paint_seal(QPainter& painter, ui::rect box) {
    ui::draw_rounded(painter, box, 10, ui::to_qt(ui::theme::cinnabar), {}, 0);
    ui::draw_rounded(painter, box.inset(6), 6, Qt::NoBrush, ui::theme::paper.with_alpha(0.8));
    ui::text_block letters({.size = 42, .across = ui::align::center, .spacing = 1.1, .bold = true});
    letters.set("浮\n生");
    letters.draw(painter, box, {.ink = ui::theme::paper});
}

}  // namespace

main_menu::main_menu(bool plays_intro) : node(ui::canvas_area) {
    add<ui::backdrop>(ui::scenery::spring);
    add_title();
    add_buttons();
    // Made once and reused, since its list is read anew at each opening.
    save_load_plane_ = &add<save_load_plane>();
    // Put off to spare time, so that building the scene does not wait for it.
    ui::schedule::in_spare_time(*this, save_slots::look_ahead);
    add_announcement();
    // Comes after the announcement and so covers it; the announcement is there to read once the
    // intro removes itself.
    if (plays_intro) add<menu_text>();
}

void main_menu::add_title() {
    add<ui::label>({670, 90, 900, 260}, "青崖岁月", 210).on_paper().bold().one_line().right();
    // The title's box ends at x 1570 with its text to the right, so the seal follows 20 units
    // behind it.
    add<ui::image>({1590, 216, 66, 116}, paint_seal);
    add<ui::label>({40, 24, 600, 50}, "试玩版：" + application::version(), 32).on_paper();
}

void main_menu::add_buttons() {
    auto& menu = add<ui::stack>(ui::canvas_area.centered(480, 0).moved(0, -120), ui::column(20));
    // The return type is spelled out because a plain lambda would return the button by value, and
    // the styling has to reach the one in the menu.
    const auto add_entry = [&menu](const char* caption, ui::action handler) -> ui::button& {
        return menu.add<ui::button>(caption, std::move(handler)).font_size(42).sized(0, 96);
    };
    add_entry("开始游戏", game_session::start_new_game).primary();
    add_entry("读取存档", [this] { open_save_load_plane(); });
    // Each press makes a new window, which removes itself on closing.
    add_entry("成就图鉴", [this] { add<achievement_plane>().open(); });
    add_entry("灵魂碎片", [] { global_tips::tips("未开放"); });
    add_entry("退出游戏", QCoreApplication::quit);
}

void main_menu::add_announcement() {
    auto& gonggao_plane = add<ui::window>("公告", 1400, 560);
    gonggao_plane.add<ui::label>(gonggao_plane.area().inset(70, 0).moved(0, -30), announcement, 36).spacing(1.9);
    gonggao_plane.open();
}

void main_menu::open_save_load_plane() { save_load_plane_->open_list(); }

}  // namespace qingya
