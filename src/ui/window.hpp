#pragma once

#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"

namespace qingya::ui {

// A modal panel in the middle of the canvas, with a title and a close button named "关闭". It starts closed.
// `add`, `clear` and `area` act on its body. An empty title leaves that room to the body.
class window : public shade {
public:
    explicit window(std::string title = {}, double width = 2100, double height = 940);

    // Shows it in front of the other windows of its layer.
    void open();
    void close() { hide(); }
    bool is_open() const { return is_shown(); }

    window& set_title(std::string title);
    // Runs after the close button has closed the window.
    window& on_close(action handler);
    window& closable(bool has_button);
    // Keeps the window centred. Children keep their places, so call it before filling the body.
    void resize_body(double width, double height);

private:
    void place_frame(double width, double height);
    double title_height() const;

    panel& frame_;
    label& title_;
    node& body_;
    button& close_button_;
    action on_close_;
};

}  // namespace qingya::ui
