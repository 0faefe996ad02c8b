#pragma once

#include "ui/stack.hpp"

namespace qingya::ui {

// An opaque ink plaque with a gold line, for use straight on the landscape.
class panel : public control<panel, stack> {
public:
    explicit panel(layout flow = {}, double padding = 28);

protected:
    void paint(QPainter& painter) override;
    rect opaque_part() const override { return bounds().inset(22); }
};

// A panel that floats over others and lets the pointer through, for toasts and popups.
class notice : public panel {
public:
    explicit notice(layout flow = {}, double padding = 32);

protected:
    void paint(QPainter& painter) override;
};

// A quiet box inside a panel or window: a section, a list row, a slot.
class card : public control<card, stack> {
public:
    explicit card(layout flow = {}, double padding = 20);

    // Darker than its surroundings, for text areas and empty slots.
    card& sunken();
    card& choose(bool is_chosen = true);
    card& accent(color line);

protected:
    void paint(QPainter& painter) override;

private:
    color fill_ = theme::card, line_ = theme::hairline;
    bool chosen_ = false;
};

// Dims the whole window and keeps the pointer from everything behind it.
class shade : public control<shade> {
public:
    explicit shade(color tint = theme::shade);

protected:
    void paint(QPainter& painter) override;

private:
    color tint_;
};

}  // namespace qingya::ui
