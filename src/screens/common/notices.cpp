/*
 * Places and shows two kinds of notice: a toast that leaves after a set time or a press, and a
 * popup beside a pressed word. The popup is reached through static functions that use the most
 * recently built link_info_plane, and they do nothing when there is none.
 */
#include "screens/common/notices.hpp"

#include <algorithm>

#include "platform/numbers.hpp"

namespace qingya {
namespace {

constexpr double toast_padding = 34;
constexpr double popup_width = 560;
constexpr ui::point popup_shift{300, 150};

ui::handle<link_info_plane> live_popup;

}  // namespace

info_plane::info_plane() : notice({}, toast_padding), info_text_(add<ui::label>("", 36)) {
    on_any_press([this] { dismiss(); });
    hide();
}

void info_plane::tips(const std::string& text, float seconds) {
    const ui::point size = info_text_.set(text).measure(ui::canvas_area.w - 400);
    // Short texts still get a wide toast: one 100 wide gives 260 + 136 = 396.
    const double width = std::max(size.x + 2, 260.0) + 4 * toast_padding;
    const double height = std::min(size.y + 2 * toast_padding, ui::canvas_area.h - 40);
    place({(ui::canvas_area.w - width) / 2, std::min(190.0, (ui::canvas_area.h - height) / 2), width, height});
    info_text_.place(area().centered(size.x + 2, area().h));
    show();

    steps_left_ = round_to_int(seconds / frame_loop::fixed_step);
    // A new toast replaces the clock of the last one, so its time starts afresh.
    clock_ = frames().every_fixed_step([this] {
        if (--steps_left_ < 0) dismiss();
    });
}

void info_plane::dismiss() {
    hide();
    clock_.reset();
}

link_info_plane::link_info_plane() : notice(ui::column(), 32), link_info_(add<ui::label>("", 32)) {
    live_popup = *this;
    resize(popup_width, 0);
    on_any_press([this] { hide(); });
    hide();
}

void link_info_plane::link_string(const std::string& explanation, ui::point pointer) {
    if (!live_popup) return;
    live_popup->link_info_.set(explanation);
    const ui::rect room = ui::canvas_area.inset(12);
    // The box is centred 300 to the side of the pointer and is 280 wide on either side, which
    // leaves a gap of 20.
    ui::rect box = ui::rect::around(pointer + popup_shift, popup_width, live_popup->height());
    // Near the right edge it changes sides, so as not to cover the word.
    if (box.right() > room.right()) box.x -= 2 * popup_shift.x;
    // If the box is taller than the room, its top stays in view.
    box.y = std::max(room.y, std::min(box.y, room.bottom() - box.h));
    live_popup->move_to(box.origin());
    live_popup->show();
}

void link_info_plane::dismiss() {
    if (live_popup) live_popup->hide();
}

}  // namespace qingya
