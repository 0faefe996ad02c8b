#pragma once

#include <memory>
#include <string>

#include "ui/node.hpp"

class QWidget;

namespace qingya::ui {

// The application's window: `canvas_area`, scaled evenly to fit. Every input handler runs guarded.
class canvas {
public:
    explicit canvas(const std::string& title);
    ~canvas();

    node& root() { return *root_; }
    void show();
    void resize(int width, int height);

    // Runs the nodes' animations.
    void advance(double seconds);
    // Destroys the nodes that were removed and lays out what has changed.
    void end_frame();

    // The widget that takes the keyboard, and the one that takes the pointer and is painted.
    QWidget& window();
    QWidget& surface();
    point to_surface(point position) const;

private:
    class view;

    std::unique_ptr<node> root_;
    std::unique_ptr<view> view_;
};

}  // namespace qingya::ui
