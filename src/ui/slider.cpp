/*
 * Maps a pointer position along a track to a whole number, and a number back to a knob position.
 * Presses and drags take the same path, through dragged into set, which clamps, stores, reports a
 * change and repaints.
 */
#include "ui/slider.hpp"

#include "ui/drawing.hpp"

namespace qingya::ui {

slider::slider(int least, int most, std::function<void(int)> on_change) : on_change_(std::move(on_change)) {
    range(least, most);
    set_name("滑块");
}

slider& slider::range(int least, int most) {
    value_ = least_ = least;
    most_ = std::max(least, most);
    return repainted();
}

slider& slider::set(int value) {
    value = std::clamp(value, least_, most_);
    // The new value is stored before the handler runs, so the handler can read it from value().
    if (std::exchange(value_, value) != value && on_change_) on_change_(value);
    return repainted();
}

point slider::knob_position(int value) const {
    // Taken as doubles, since the difference of two ints can overflow. A range of one value puts
    // the knob at the far end.
    const double span = static_cast<double>(most_) - least_;
    const double share = span > 0 ? (static_cast<double>(value) - least_) / span : 1;
    return {track().x + track().w * share, track().center().y};
}

bool slider::pointer_down(point position) {
    dragged(position, {});
    return true;
}

void slider::dragged(point position, point) {
    // On a range of 0 to 10, a quarter of the way gives 2.5, which rounds to 3.
    const double share = std::clamp((position.x - track().x) / std::max(1.0, track().w), 0.0, 1.0);
    set(static_cast<int>(std::round(least_ + share * (static_cast<double>(most_) - least_))));
}

void slider::paint(QPainter& painter) {
    const color lit = is_enabled() ? theme::gold : theme::faint;
    const point knob = knob_position(value_);
    rect groove = track();
    draw_rounded(painter, groove, 7, to_qt(theme::well), theme::hairline);
    draw_rounded(painter, groove.cut_left(knob.x - groove.x), 7, to_qt(lit), {}, 0);
    draw_disc(painter, rect::around(knob, 60, 60), theme::teal, lit);
    draw_diamond(painter, knob, 10, lit);
}

}  // namespace qingya::ui
