/*
 * Draws a switch beside its caption and flips it when pressed. A press goes through `set`, which
 * stores the state and repaints, and then calls the handler; `set` alone stays silent, so code can
 * update the switch without setting off its own handler.
 */
#include "ui/toggle.hpp"

#include "ui/drawing.hpp"

namespace qingya::ui {

toggle::toggle(std::string caption, bool on, std::function<void(bool)> on_change)
    : on_(on), on_change_(std::move(on_change)) {
    caption_.set(std::move(caption));
}

toggle& toggle::set(bool on) {
    on_ = on;
    return repainted();
}

void toggle::pressed() {
    set(!on_);
    // The state has changed by now, so a handler may call `set` to put it back.
    if (on_change_) on_change_(on_);
}

void toggle::paint(QPainter& painter) {
    draw_rounded(painter, bounds().inset(1), 8, to_qt(is_held() ? theme::well : theme::card), theme::hairline, 1.5);
    rect inside = bounds().inset(24, 6);
    // This takes the track's room out of `inside`, and the caption is later drawn in what remains.
    const rect track = inside.cut_right(100).centered(100, 52);
    const color lit = !is_enabled() ? theme::faint : on_ ? theme::bright_gold : theme::muted;
    draw_rounded(painter, track, 26, to_qt(on_ ? theme::button_chosen : theme::well), on_ ? lit : theme::hairline);
    // 26 is half the track's height, so the knob shares its centre with the rounded end.
    const point knob{on_ ? track.right() - 26 : track.x + 26, track.center().y};
    draw_rounded(painter, rect::around(knob, 38, 38), 19, to_qt(lit), {}, 0);
    caption_.draw(painter, inside, {.ink = is_enabled() ? theme::text : theme::faint});
}

}  // namespace qingya::ui
