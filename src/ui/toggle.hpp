#pragma once

#include "ui/node.hpp"
#include "ui/text_block.hpp"

namespace qingya::ui {

// A caption with a switch at its right.
class toggle : public control<toggle> {
public:
    toggle(std::string caption, bool on, std::function<void(bool)> on_change = {});

    // Does not call the handler.
    toggle& set(bool on);

    bool is_pressable() const override { return true; }
    std::string shown_text() const override { return plain_text(caption_.tagged()); }

private:
    void paint(QPainter& painter) override;
    double natural_height() const override { return theme::touch; }
    void pressed() override;

    text_block caption_{{.size = 36, .spacing = 1.2}};
    bool on_;
    std::function<void(bool)> on_change_;
};

}  // namespace qingya::ui
