#pragma once

#include "ui/node.hpp"

namespace qingya::ui {

// Picks a whole number from a range, both ends included.
class slider : public control<slider> {
public:
    slider(int least, int most, std::function<void(int)> on_change = {});

    int value() const { return value_; }
    int least() const { return least_; }
    int most() const { return most_; }
    // Clamps the value, and calls the handler if that changes it.
    slider& set(int value);
    // Starts again at `least`, without calling the handler. A range that is upside down holds only `least`.
    slider& range(int least, int most);
    point knob_position(int value) const;

    bool is_pressable() const override { return true; }

private:
    void paint(QPainter& painter) override;
    double natural_height() const override { return theme::touch; }
    bool pointer_down(point position) override;
    void dragged(point position, point step) override;
    rect track() const { return bounds().centered(width() - 64, 14); }

    int least_ = 0, most_ = 0, value_ = 0;
    std::function<void(int)> on_change_;
};

}  // namespace qingya::ui
