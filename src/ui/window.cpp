/*
 * Builds a window from a framed panel, which holds the title and the body, and a close button that
 * is the window's own child and so may overlap the frame's corner. `place_frame` computes every
 * position from the outer size; the constructor, `resize_body` and `set_title` all go through it.
 * The window starts hidden, and `open` shows it and brings it to the front.
 */
#include "ui/window.hpp"

#include "ui/drawing.hpp"

namespace qingya::ui {
namespace {

constexpr double margin = 44;
constexpr double title_room = 80;

// A title between two tapering lines.
class title_label final : public label {
public:
    explicit title_label(std::string title) : label(std::move(title), theme::heading, theme::gold) {
        centered().one_line();
    }

private:
    void paint(QPainter& painter) override {
        label::paint(painter);
        // Half the gap kept for the text, at most half the label. In a label 1972 wide, a title
        // measuring 200 gives 136, and the lines reach the full 320 beyond it.
        const double half = std::min(width(), ornament_clearance()) / 2;
        const double reach = std::min(320.0, width() / 2 - half);
        if (text().empty() || reach < 40) return;
        for (const double side : {-1.0, 1.0}) {
            const point inner = bounds().center() + point{side * half, 0};
            QLinearGradient fade(to_qt(inner), to_qt(inner + point{side * reach, 0}));
            fade.setColorAt(0, to_qt(theme::gold.with_alpha(0.8)));
            fade.setColorAt(1, to_qt(theme::gold.with_alpha(0)));
            // On the left side the width is negative, and `normalized` turns the rectangle the
            // right way round.
            painter.fillRect(QRectF(inner.x, inner.y - 1, side * reach, 2).normalized(), fade);
            draw_diamond(painter, inner, 7, theme::gold);
        }
    }

    double ornament_clearance() const { return measure(width()).x + 72; }
};

class cross_button final : public button {
    void paint(QPainter& painter) override {
        button::paint(painter);
        const QRectF cross = to_qt(bounds().centered(26, 26));
        painter.setPen(QPen(to_qt(theme::text), 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
    }
};

}  // namespace

window::window(std::string title, double width, double height)
    : frame_(add<panel>()),
      title_(frame_.add<title_label>(std::move(title))),
      body_(frame_.add<node>()),
      close_button_(add<cross_button>()) {
    close_button_.round().primary().named("关闭").on_press([this] {
        // Hiding comes first, so the handler may open the window again. The copy keeps the running
        // function alive if it calls `on_close`. Calling `close` directly runs no handler.
        close();
        if (const action handler = on_close_) handler();
    });
    place_frame(width, height);
    // From here on `add` fills the body, so the window's own parts must be added earlier.
    fill_into(body_);
    hide();
}

double window::title_height() const { return title_.text().empty() ? 0 : title_room; }

void window::place_frame(double width, double height) {
    const rect frame = canvas_area.centered(width, height);
    frame_.place(frame);
    title_.place({margin + 20, 26, width - 2 * margin - 40, title_room});
    rect inside = frame_.bounds().inset(margin);
    inside.cut_top(title_height(), 0);
    body_.place(inside);
    // The button is 96 wide, so a centre at least 52 from the canvas's top and right edges leaves
    // 4 to spare.
    const point corner{std::min(frame.right() - 14, canvas_area.w - 52), std::max(frame.y + 14, 52.0)};
    close_button_.place(rect::around(corner, 96, 96));
}

void window::resize_body(double width, double height) {
    // The inverse of the insets in `place_frame`: a titled body of 1000 by 500 needs a frame of
    // 1088 by 668.
    place_frame(width + 2 * margin, height + 2 * margin + title_height());
}

void window::open() {
    show();
    raise();
}

window& window::set_title(std::string title) {
    title_.set(std::move(title));
    // Gaining or losing a title changes the body's top and height.
    place_frame(frame_.width(), frame_.height());
    return *this;
}

window& window::on_close(action handler) {
    on_close_ = std::move(handler);
    return *this;
}

window& window::closable(bool has_button) {
    close_button_.show(has_button);
    return *this;
}

}  // namespace qingya::ui
