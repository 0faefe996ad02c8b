#pragma once

#include "ui/node.hpp"

namespace qingya::ui {

// Turns the one pointer, be it a mouse or a finger, into presses, scrolling and drag and drop. Takes canvas positions.
class pointer_router {
public:
    explicit pointer_router(node& root) : root_(root) {}

    void down(point position);
    void move(point position);
    void up(point position);
    // Ends the gesture without a press or a drop.
    void cancel();
    void leave();
    void wheel(point position, double notches);
    void pinch(point center, double factor);

private:
    node* node_at(point position);
    void hover(point position);
    void hold(node* target);
    void start_drag(point position);
    void start_carrying(node& source);
    void carry_to(point position);
    void finish_carrying(bool may_drop);

    node& root_;
    bool is_down_ = false, is_dragging_ = false;
    point start_, last_;
    handle<> touched_, held_, dragged_, pointed_, hovered_;
    std::shared_ptr<node::drag_source> cargo_;
    handle<> carried_, ghost_, drop_target_;
};

}  // namespace qingya::ui
