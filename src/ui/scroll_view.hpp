#pragma once

#include <algorithm>

#include "ui/stack.hpp"

namespace qingya::ui {

// A stack that scrolls by wheel and by dragging: sideways when it is a row, otherwise up and down.
// `add`, `clear` and `area` act on the content. It keeps its place when it is refilled.
class scroll_view : public control<scroll_view> {
public:
    // The room kept free for the scroll bar.
    static constexpr double gutter = 16;

    explicit scroll_view(layout flow = column());

    void scroll_to(double offset);
    void scroll_to_start() { scroll_to(0); }
    // Also counts what is added later in the same frame.
    void scroll_to_end();
    double offset() const { return offset_; }
    // The length of the content along the direction of scrolling.
    double content_length() { return along(content_.extent()); }

protected:
    void paint(QPainter& painter) override;
    void arrange() override;
    void resized() override;
    void bring_into_view(rect box) override;
    bool takes_drag(point direction) override;
    void dragged(point position, point step) override;
    bool wheel_turned(point position, double notches) override;
    bool pointer_down(point position) override;

private:
    double along(point p) const { return sideways_ ? p.x : p.y; }
    double view_length() const { return along({width(), height()}); }
    double slack() { return std::max(0.0, content_length() - view_length()); }
    void move_content(double offset);

    bool sideways_;
    stack& content_;
    double offset_ = 0;
    bool seeks_end_ = false, holds_bar_ = false;
};

}  // namespace qingya::ui
