#pragma once

#include "ui/node.hpp"
#include "ui/text_block.hpp"

namespace qingya::ui {

// A captioned plaque. Without a height it is as high as a finger needs, or as its wrapped caption.
class button : public control<button> {
public:
    explicit button(std::string caption = {}, action handler = {});

    button& set(std::string caption);
    const std::string& text() const { return caption_.tagged(); }
    // A smaller second line.
    button& sub(std::string text);
    // A gold pill at the right end, such as a cost; empty for none.
    button& badge(std::string text);
    // Cinnabar: the one main action of a screen.
    button& primary(bool is_primary = true);
    button& choose(bool is_chosen = true);
    bool is_chosen() const { return chosen_; }
    button& round();
    button& left();
    button& font_size(int size);
    // Colours the outline and tinges the face, for a rank or an element.
    button& accent(color tint);
    // Shows a red dot until the next press, which runs `on_seen` after the button's own handler.
    button& red_dot(action on_seen = {});
    button& clear_red_dot();

    bool is_pressable() const override { return true; }
    std::string shown_text() const override;
    bool is_text_cut_off() const override { return caption_.is_cut_off(caption_box()); }

protected:
    void paint(QPainter& painter) override;
    double natural_height() const override;
    void pressed() override;

private:
    color face() const;
    color outline() const;
    double badge_width() const;
    double caption_width() const;
    rect caption_box() const;
    void paint_marks(QPainter& painter) const;

    text_block caption_{{.size = 36, .across = align::center, .spacing = 1.2}};
    text_block sub_{{.size = theme::small, .across = align::center, .spacing = 1.2, .wraps = false}};
    text_block badge_{{.size = 30, .across = align::center, .wraps = false}};
    std::optional<color> accent_;
    bool primary_ = false, chosen_ = false, round_ = false, dot_ = false;
    action on_seen_;
};

}  // namespace qingya::ui
