/*
 * Applies each change of a tagged text to its block or its paint, then asks for no more work than
 * the change needs. Whatever can alter the text's size goes through `changed()`, which also
 * invalidates the layout, while colour, outline and the number of characters shown only repaint.
 * Drawing and link lookup share `text_box()`, so both must turn a vertical label the same way.
 */
#include "ui/label.hpp"

#include "ui/drawing.hpp"

namespace qingya::ui {

label::label(std::string tagged, int size, color ink) : block_({.size = size}), paint_{.ink = ink} {
    block_.set(std::move(tagged));
}

label& label::changed() {
    invalidate_layout();
    return repainted();
}

label& label::set(std::string tagged) { return block_.set(std::move(tagged)) ? changed() : *this; }

label& label::tint(color ink) {
    paint_.ink = ink;
    return repainted();
}

label& label::bold() {
    block_.style.bold = true;
    return changed();
}

label& label::centered() {
    block_.style.across = align::center;
    return changed();
}

label& label::right() {
    block_.style.across = align::end;
    return changed();
}

label& label::top() {
    block_.style.down = align::start;
    return changed();
}

label& label::one_line() {
    block_.style.wraps = false;
    return changed();
}

label& label::keep_size() {
    block_.style.shrinks = false;
    return changed();
}

label& label::spacing(double lines) {
    block_.style.spacing = lines;
    return changed();
}

label& label::vertical() {
    vertical_ = true;
    return changed();
}

label& label::outlined() {
    paint_.outlined = true;
    return repainted();
}

label& label::on_paper() {
    paint_.ground.reset();
    return tint(theme::ink);
}

label& label::show_first(std::size_t count) {
    return std::exchange(paint_.characters, count) == count ? *this : repainted();
}

label& label::on_link(link_handler handler) {
    on_link_ = std::move(handler);
    catch_pointer();
    return *this;
}

// `plain_text` yields valid UTF-8, so every byte that is not a continuation byte begins a
// character. With a limit of 2, "a中b" is cut at byte 4, where the third character begins, and the
// shorter size also ends the loop.
std::string label::shown_text() const {
    std::string plain = plain_text(text());
    std::size_t begun = 0;
    for (std::size_t i = 0; i < plain.size(); ++i)
        if ((plain[i] & 0xc0) != 0x80 && begun++ == paint_.characters) plain.resize(i);
    return plain;
}

void label::paint(QPainter& painter) {
    const painter_scope scope(painter);
    if (vertical_) {
        painter.translate(width(), 0);
        painter.rotate(90);
    }
    block_.draw(painter, text_box(), paint_);
}

void label::pointed_at(point position) {
    // Undoes the quarter turn of `paint`: in a label 40 wide, (30, 100) becomes (100, 10) in the
    // text.
    const point in_text = vertical_ ? point{position.y, width() - position.x} : position;
    if (on_link_) on_link_(block_.link_at(text_box(), in_text), to_canvas(position));
}

// The empty link lets the handler drop what it showed for the last one.
void label::pointer_left() {
    if (on_link_) on_link_(std::nullopt, {});
}

heading::heading(std::string tagged, int size) : label(std::move(tagged), size, theme::gold) { centered().one_line(); }

void heading::paint(QPainter& painter) {
    draw_rule(painter, bounds().cut_bottom(2), theme::gold.with_alpha(0.7));
    painter.translate(0, -4);
    label::paint(painter);
}

void divider::paint(QPainter& painter) { draw_rule(painter, bounds(), theme::gold.with_alpha(0.45)); }

}  // namespace qingya::ui
