/*
 * Holds one typed line as UTF-32 code points, so the length limit and erasing both work on whole
 * code points. A single handle shared by all fields records which one has the focus; `focus` moves
 * it and `drop_focus` clears it. Typed text and the input method's unfinished text are kept apart:
 * `type` and `erase_last` change the first, `compose` replaces the second, and `paint` draws them
 * end to end.
 */
#include "ui/text_input.hpp"

#include <QFontMetricsF>

#include "ui/drawing.hpp"

namespace qingya::ui {
namespace {

handle<text_input> focused_field;

std::u32string decoded(const std::string& text) { return QString::fromStdString(text).toStdU32String(); }

}  // namespace

text_input::text_input(std::string hint, int most_characters)
    : hint_(std::move(hint)), most_characters_(most_characters) {
    set_name(hint_);
}

std::string text_input::text() const { return QString::fromStdU32String(typed_).toStdString(); }

text_input& text_input::accept(std::function<bool(char32_t)> test) {
    accepts_ = std::move(test);
    return *this;
}

void text_input::focus() {
    drop_focus();
    focused_field = *this;
    repaint();
}

// A hidden field keeps the handle but is not reported, so it has the focus again once it is shown.
text_input* text_input::focused() { return focused_field && focused_field->is_shown() ? focused_field.get() : nullptr; }

void text_input::drop_focus() {
    // The unfinished text goes before the handle does; otherwise the old field would go on showing
    // it.
    if (focused_field) focused_field->compose({});
    focused_field = {};
}

void text_input::type(const std::string& typed) {
    const std::size_t before = typed_.size();
    for (const char32_t code : decoded(typed))
        if (typed_.size() < most_characters_ && QChar::isPrint(code) && (!accepts_ || accepts_(code))) typed_ += code;
    if (typed_.size() != before) repaint();
}

void text_input::erase_last() {
    if (typed_.empty()) return;
    typed_.pop_back();
    repaint();
}

void text_input::compose(const std::string& unfinished) {
    unfinished_ = unfinished;
    repaint();
}

void text_input::paint(QPainter& painter) {
    const bool has_focus = focused() == this;
    draw_rounded(painter, bounds().inset(1), 8, to_qt(theme::well),
                 has_focus ? theme::bright_gold : theme::button_line);
    const QRectF inside = to_qt(bounds().inset(22, 4));
    const QString typed = QString::fromStdU32String(typed_), unfinished = QString::fromStdString(unfinished_);
    const QFontMetricsF metrics(font(theme::large));
    const double typed_width = metrics.horizontalAdvance(typed);
    const double whole_width = typed_width + metrics.horizontalAdvance(unfinished);
    // A line that outgrows the field slides left, so that its end stays in view.
    const double left = inside.left() + std::min(0.0, inside.width() - whole_width - 6);

    const painter_scope scope(painter);
    painter.setClipRect(inside, Qt::IntersectClip);
    painter.setFont(font(theme::large));
    const auto write = [&](double x, const QString& part, color ink) {
        painter.setPen(to_qt(ink));
        // The y given is the baseline, so it lies below the centre: 0.36 of size 40 is 14.4.
        painter.drawText(QPointF(x, inside.center().y() + theme::large * 0.36), part);
    };
    if (whole_width == 0) write(left + 8, QString::fromStdString(hint_), theme::faint);
    write(left, typed, theme::text);
    write(left + typed_width, unfinished, theme::gold);
    // The caret ends 4 past the text, within the 6 kept free when the line slides.
    if (has_focus)
        painter.fillRect(QRectF(left + whole_width + 1, inside.center().y() - 24, 3, 48), to_qt(theme::gold));
}

}  // namespace qingya::ui
