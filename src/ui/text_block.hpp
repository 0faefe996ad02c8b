#pragma once

#include <limits>

#include "ui/geometry.hpp"
#include "ui/line_breaking.hpp"
#include "ui/theme.hpp"

class QPainter;

namespace qingya::ui {

struct text_style {
    int size = theme::body;
    align across = align::start;
    align down = align::center;
    double spacing = 1.4;  // line height in type sizes
    bool wraps = true;
    bool bold = false;
    bool shrinks = true;

    bool operator==(const text_style&) const = default;
};

struct text_paint {
    color ink = theme::text;
    std::optional<color> ground = theme::panel;  // tag colours are lightened until legible on it
    bool ignores_tag_colors = false;
    bool outlined = false;
    std::size_t characters = std::numeric_limits<std::size_t>::max();
};

// Tagged text set in a box: what labels, buttons and bars draw. The layout is kept until text, style or box change.
class text_block {
public:
    text_block() = default;
    explicit text_block(text_style look) : style(look) {}

    // False when that was the text already.
    bool set(std::string tagged);
    const std::string& tagged() const { return tagged_; }
    bool empty() const { return tagged_.empty(); }

    // The size at full scale when wrapped at `width`.
    point measure(double width) const;
    // Text that is too big for `box` shrinks; what still does not fit is cut off with an ellipsis.
    void draw(QPainter& painter, rect box, const text_paint& paint = {}) const;
    bool is_cut_off(rect box) const;
    std::optional<std::string> link_at(rect box, point position) const;

    text_style style;

private:
    struct line : line_span {
        double top = 0, height = 0, size = 0;
    };
    struct layout {
        text_style style;
        point box;
        double scale = 1;
        point extent;  // before scaling
        bool cut_off = false;
        std::vector<line> lines;
    };

    const layout& laid_out(point box) const;
    void set_lines(layout& result) const;
    point start_of(const line& row, rect box) const;
    int size_of(std::size_t index) const;
    void draw_line(QPainter& painter, const line& row, point start, const text_paint& paint) const;

    std::string tagged_;
    mutable markup parsed_;
    mutable std::vector<double> advances_;
    mutable std::optional<layout> layout_;
};

}  // namespace qingya::ui
