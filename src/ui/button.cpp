/*
 * Lays out and paints a pressable plaque or disc with a caption, a second line, a badge and a red
 * dot. Setters that can change the size also invalidate the layout; those that change only the
 * look just ask for a repaint. Measuring and painting share the same width and box helpers, so a
 * change to a margin reaches both.
 */
#include "ui/button.hpp"

#include "ui/drawing.hpp"
#include "ui/stamp.hpp"

namespace qingya::ui {
namespace {

constexpr double side_margin = 18;
constexpr double end_margin = 10;
constexpr double sub_height = 34;
constexpr double badge_height = 52;

}  // namespace

button::button(std::string caption, action handler) {
    caption_.set(std::move(caption));
    set_on_press(std::move(handler));
}

button& button::set(std::string caption) {
    // The text block reports whether the text differs, so setting the same caption again costs no
    // layout.
    if (!caption_.set(std::move(caption))) return *this;
    invalidate_layout();
    return repainted();
}

button& button::sub(std::string text) {
    if (!sub_.set(std::move(text))) return *this;
    invalidate_layout();
    return repainted();
}

button& button::badge(std::string text) {
    if (!badge_.set(std::move(text))) return *this;
    invalidate_layout();
    return repainted();
}

button& button::primary(bool is_primary) {
    primary_ = is_primary;
    return repainted();
}

button& button::choose(bool is_chosen) { return std::exchange(chosen_, is_chosen) == is_chosen ? *this : repainted(); }

button& button::round() {
    round_ = true;
    return repainted();
}

button& button::left() {
    caption_.style.across = sub_.style.across = align::start;
    return repainted();
}

button& button::font_size(int size) {
    caption_.style.size = size;
    invalidate_layout();
    return repainted();
}

button& button::accent(color tint) {
    accent_ = tint;
    return repainted();
}

button& button::red_dot(action on_seen) {
    dot_ = true;
    on_seen_ = std::move(on_seen);
    return repainted();
}

button& button::clear_red_dot() {
    dot_ = false;
    on_seen_ = {};
    return repainted();
}

void button::pressed() {
    // Copied first, because clear_red_dot() empties the member. As the dot is cleared before the
    // handler runs, a new dot set by that handler stays.
    const action on_seen = on_seen_;
    clear_red_dot();
    node::pressed();
    if (on_seen) on_seen();
}

std::string button::shown_text() const {
    std::string result = plain_text(text());
    for (const text_block* extra : {&sub_, &badge_})
        if (!extra->empty()) result += "\n" + plain_text(extra->tagged());
    return result;
}

// Never narrower than it is high, so a short text still gets a full pill: a text 20 wide gives 52,
// one 60 wide gives 88.
double button::badge_width() const { return badge_.empty() ? 0 : std::max(badge_height, badge_.measure(0).x + 28); }

// With a width of 300 and a badge of 88 this is 176: the caption ends at 194 and the pill starts
// at 198.
double button::caption_width() const { return width() - 2 * side_margin - badge_width(); }

rect button::caption_box() const {
    const double room = height() - 2 * end_margin - (sub_.empty() ? 0 : sub_height);
    if (sub_.empty()) return {side_margin, end_margin, caption_width(), room};
    // Caption and second line are centred as a pair.
    const double used = std::min(room, caption_.measure(caption_width()).y);
    // At a height of 120 with a second line, room is 66. A caption 44 high then runs from 21 to 65
    // and the second line from 65 to 99, which leaves 21 above and below.
    return {side_margin, end_margin + (room - used) / 2, caption_width(), used};
}

double button::natural_height() const {
    const double lines = caption_.measure(caption_width()).y + (sub_.empty() ? 0 : sub_height);
    return std::max(theme::touch, lines + 2 * end_margin + 8);
}

color button::face() const {
    if (!is_enabled()) return theme::button_disabled;
    // The first match wins: a primary button keeps its cinnabar even when chosen, and a chosen
    // disc loses its teal.
    color base = primary_ ? theme::cinnabar : chosen_ ? theme::button_chosen : round_ ? theme::teal : theme::button;
    if (accent_) base = mix(base, *accent_, 0.12);
    if (is_held()) return mix(base, theme::well, 0.4);
    return is_hovered() ? mix(base, theme::text, 0.07) : base;
}

color button::outline() const {
    if (!is_enabled()) return theme::hairline;
    // Tested before the accent, so an accented button still shows that it is chosen or held.
    if (chosen_ || is_held()) return theme::bright_gold;
    if (accent_) return legible_on(theme::panel, *accent_);
    return primary_ || round_ ? theme::gold : theme::button_line;
}

void button::paint(QPainter& painter) {
    const color ground = face();
    if (round_) {
        draw_disc(painter, bounds(), ground, outline());
    } else {
        // A held button can have the same two colours as a chosen one but a thinner line, so the
        // name tells them apart.
        const stamp shape{chosen_ ? "chosen button" : "button", {ground, outline()}, {16, 0}};
        shape.draw(painter, bounds(), [&](QPainter& sheet, rect box) {
            sheet.setBrush(vertical_wash(0, box.h, mix(ground, theme::text, 0.05), mix(ground, theme::well, 0.28)));
            sheet.setPen(QPen(to_qt(outline()), chosen_ ? 3 : 1.6));
            sheet.drawPath(plaque(box.inset(1.5), 10));
        });
    }
    const color ink = !is_enabled() ? theme::faint : chosen_ ? theme::bright_gold : theme::text;
    text_paint letters{.ink = ink, .ground = ground, .ignores_tag_colors = !is_enabled()};
    const rect box = caption_box().moved(0, is_held() ? 2 : 0);
    caption_.draw(painter, box, letters);
    if (is_enabled() && !primary_) letters.ink = mix(theme::muted, theme::text, 0.3);
    // Starts at the bottom of the caption's box, so it follows the caption's shift while the
    // button is held.
    sub_.draw(painter, {box.x, box.bottom(), box.w, sub_height}, letters);
    paint_marks(painter);
}

void button::paint_marks(QPainter& painter) const {
    if (!badge_.empty()) {
        const rect pill{width() - badge_width() - 14, (height() - badge_height) / 2, badge_width(), badge_height};
        draw_rounded(painter, pill, badge_height / 2, to_qt(is_enabled() ? theme::gold : theme::faint), {}, 0);
        badge_.draw(painter, pill, {.ink = theme::ink, .ignores_tag_colors = true});
    }
    if (dot_) {
        // On a square disc 100 wide this is 15 from the top and the right, which puts the dot on
        // the rim.
        const double inset = round_ ? width() * 0.15 : 8;
        draw_rounded(painter, rect::around({width() - inset, inset}, 26, 26), 13, to_qt(theme::alert), theme::text);
    }
}

}  // namespace qingya::ui
