/*
 * Turns a value and its maximum into a share from 0 to 1 and paints that share as a filled strip
 * under a centred text. Setters ask for a repaint; set() does so only if the share or the text has
 * changed.
 */
#include "ui/bar.hpp"

#include "ui/drawing.hpp"

namespace qingya::ui {

bar& bar::set(double value, double most, std::string text) {
    // 30 of 40 gives 0.75 and 50 of 40 gives 1; a maximum of zero or less gives an empty bar, not
    // a division by zero.
    const double share = most > 0 && value > 0 ? std::min(1.0, value / most) : 0;
    // Kept out of the condition below, where || would skip the new text whenever the share had
    // changed.
    const bool text_changed = text_.set(std::move(text));
    return std::exchange(share_, share) != share || text_changed ? repainted() : *this;
}

bar& bar::colors(color fill, color ground) {
    fill_ = fill;
    ground_ = ground;
    return repainted();
}

void bar::paint(QPainter& painter) {
    const double radius = std::min(7.0, height() / 2);
    draw_rounded(painter, bounds(), radius, to_qt(ground_), theme::hairline, 1.5);
    if (share_ > 0) {
        rect filled = bounds().inset(2);
        filled.w *= share_;
        const auto gloss = vertical_wash(0, height(), mix(fill_, theme::text, 0.14), mix(fill_, theme::well, 0.2));
        draw_rounded(painter, filled, radius - 2, gloss, {}, 0);
    }
    // The text may lie across both fill and ground, so it gets an outline where the fill alone
    // contrasts too little.
    text_.draw(painter, bounds().inset(6, 0), {.outlined = contrast(theme::text, fill_) < 3});
}

}  // namespace qingya::ui
