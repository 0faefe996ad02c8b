/*
 * Shows part of a longer stack by moving that stack by a negative offset. Wheel, drags and
 * scroll_to all end in move_content, which keeps the offset between 0 and the slack, the length by
 * which the content exceeds the view. arrange goes through it too, so an offset that is too large
 * after the content shrank is pulled back.
 */
#include "ui/scroll_view.hpp"

#include "ui/drawing.hpp"

namespace qingya::ui {
namespace {

constexpr double wheel_step = 120;
constexpr double bar_width = 7;

}  // namespace

scroll_view::scroll_view(layout flow) : sideways_(flow.flow == layout::kind::row), content_(add<stack>(flow)) {
    fill_into(content_);
    clip_children();
    catch_pointer();
}

void scroll_view::resized() {
    if (sideways_) return content_.resize(width(), height() - gutter);
    content_.resize(width() - gutter, 0);
}

void scroll_view::move_content(double offset) {
    offset_ = std::clamp(offset, 0.0, slack());
    content_.move_to(sideways_ ? point{-offset_, 0} : point{0, -offset_});
    repaint();
}

// The request is cleared as it is read, so it moves to the end once and later layouts keep the
// place.
void scroll_view::arrange() { move_content(std::exchange(seeks_end_, false) ? slack() : offset_); }

void scroll_view::scroll_to(double offset) {
    seeks_end_ = false;
    move_content(offset);
}

void scroll_view::scroll_to_end() {
    seeks_end_ = true;
    invalidate_layout();
}

void scroll_view::bring_into_view(rect box) {
    // With a view of 300, a box from 250 to 350 scrolls by 50. One from 100 to 500 is too long to
    // fit, so it scrolls by 100, which brings its start to the edge.
    const double before = along(box.origin()), beyond = along({box.right(), box.bottom()}) - view_length();
    if (before < 0 || beyond > 0) scroll_to(offset_ + (before < 0 ? before : std::min(before, beyond)));
}

bool scroll_view::pointer_down(point position) {
    const double to_edge = sideways_ ? height() - position.y : width() - position.x;
    holds_bar_ = to_edge <= gutter && slack() > 0;
    return holds_bar_;
}

bool scroll_view::takes_drag(point) {
    holds_bar_ = false;
    return slack() > 0;
}

void scroll_view::dragged(point, point step) {
    // The bar moves the content by more than the pointer: with 900 in a view of 300, 10 along the
    // bar scrolls 30. Otherwise the content follows the pointer, hence the -1.
    scroll_to(offset_ + along(step) * (holds_bar_ ? content_length() / view_length() : -1));
}

bool scroll_view::wheel_turned(point, double notches) {
    scroll_to(offset_ - notches * wheel_step);
    return slack() > 0;
}

void scroll_view::paint(QPainter& painter) {
    // Also keeps the division by slack() below away from zero.
    if (slack() <= 0.5) return;
    const auto draw_strip = [&](double start, double length, color fill) {
        const rect strip = sideways_ ? rect{start, height() - bar_width - 1, length, bar_width}
                                     : rect{width() - bar_width - 1, start, bar_width, length};
        draw_rounded(painter, strip, bar_width / 2, to_qt(fill), {}, 0);
    };
    const double thumb = std::max(40.0, view_length() * view_length() / content_length());
    draw_strip(0, view_length(), theme::hairline.with_alpha(0.5));
    draw_strip((view_length() - thumb) * offset_ / slack(), thumb, theme::gold.with_alpha(0.8));
}

}  // namespace qingya::ui
