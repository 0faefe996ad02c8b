#pragma once

#include "ui/node.hpp"
#include "ui/text_block.hpp"

namespace qingya::ui {

// Tagged text. Without a height it wraps and grows; given one, it is centred in it and shrinks to fit.
class label : public control<label> {
public:
    // `link` is empty where there is none; `position` is on the canvas.
    using link_handler = std::function<void(const std::optional<std::string>& link, point position)>;

    explicit label(std::string tagged = {}, int size = theme::body, color ink = theme::text);

    label& set(std::string tagged);
    const std::string& text() const { return block_.tagged(); }

    label& tint(color ink);
    label& muted() { return tint(theme::muted); }
    label& bold();
    label& centered();
    label& right();
    label& top();
    label& one_line();
    // Text that does not fit is cut off without first shrinking.
    label& keep_size();
    // Line height in type sizes.
    label& spacing(double lines);
    // Turns the label so that its lines run downwards, from the right; <rotate=90> stands the characters up again.
    label& vertical();
    // For text straight on the landscape.
    label& outlined();
    // Dark ink on a light ground: colours are drawn as they are.
    label& on_paper();
    // Shows only the first `count` characters, without moving any.
    label& show_first(std::size_t count);
    // Reports the link under the pointer as it moves over, presses or leaves the label.
    label& on_link(link_handler handler);

    // The size of the text when wrapped at `width`.
    point measure(double width) const { return block_.measure(width); }
    std::string shown_text() const override;
    bool is_text_cut_off() const override { return block_.style.shrinks && block_.is_cut_off(text_box()); }

protected:
    void paint(QPainter& painter) override;
    double natural_height() const override { return measure(width()).y; }
    void pointed_at(point position) override;
    void pointer_left() override;

private:
    label& changed();
    rect text_box() const { return vertical_ ? rect{0, 0, height(), width()} : bounds(); }

    text_block block_;
    text_paint paint_;
    bool vertical_ = false;
    link_handler on_link_;
};

// A gold section title over a fading line.
class heading : public label {
public:
    explicit heading(std::string tagged = {}, int size = theme::large);

private:
    void paint(QPainter& painter) override;
    double natural_height() const override { return label::natural_height() + 20; }
};

// A fading line between sections.
class divider : public node {
    void paint(QPainter& painter) override;
    double natural_height() const override { return 12; }
};

}  // namespace qingya::ui
