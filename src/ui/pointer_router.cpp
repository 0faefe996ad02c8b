/*
 * Turns pointer events into presses, drags, drops, hovering, scrolling and zooming on the nodes
 * under the root. down picks the target, move turns the press into a drag once it has gone far
 * enough, and up ends it as a press or a drop; cancel ends it as neither. The nodes involved are
 * kept in handles, because handlers that run in between may remove them.
 */
#include "ui/pointer_router.hpp"

#include <utility>

#include "ui/drawing.hpp"
#include "ui/schedule.hpp"
#include "ui/text_input.hpp"

namespace qingya::ui {
namespace {

// A press may wander this far before it becomes a drag.
constexpr double drag_threshold = 18;

// The test may also do the work: wheel and pinch offer the event to each node in turn, and the
// first to take it ends the climb.
node* first_upwards(node* from, auto&& test) {
    while (from && !test(*from)) from = from->parent();
    return from;
}

node* pressable_from(node* target) {
    node* found = first_upwards(target, [](node& each) { return each.is_pressable(); });
    // A disabled control still blocks the press, which does not pass to a pressable ancestor.
    return found && found->is_enabled() ? found : nullptr;
}

// The likeness of a dragged node that follows the pointer.
class ghost final : public node {
public:
    explicit ghost(node& source) : node(source.canvas_bounds()), source_(source) { set_opacity(0.85); }

private:
    void paint(QPainter& painter) override {
        if (!source_ || source_->width() <= 0) return;
        // One factor for both axes keeps the shape: a source 200 wide that shows 100 wide on the
        // canvas is painted at 0.5.
        painter.scale(width() / source_->width(), width() / source_->width());
        source_->render(painter);
    }

    handle<> source_;
};

}  // namespace

node* pointer_router::node_at(point position) {
    // Stale positions would aim the pointer at the wrong node.
    root_.settle();
    return root_.hit(position);
}

void pointer_router::hold(node* target) {
    for (node* each : {held_.get(), target}) {
        if (!each) continue;
        each->held_ = each == target;
        each->repaint();
    }
    held_ = target;
}

void pointer_router::hover(point position) {
    node* const target = node_at(position);
    if (pointed_ && pointed_.get() != target) pointed_->pointer_left();
    pointed_ = target;
    if (target) target->pointed_at(target->from_canvas(position));

    node* const pressable = pressable_from(target);
    if (pressable == hovered_.get()) return;
    for (node* each : {hovered_.get(), pressable}) {
        if (!each) continue;
        each->hovered_ = each == pressable;
        each->repaint();
    }
    hovered_ = pressable;
}

void pointer_router::leave() {
    if (!hovered_) return;
    hovered_->hovered_ = false;
    hovered_->repaint();
    hovered_ = {};
}

void pointer_router::down(point position) {
    cancel();
    // Aimed before the listeners run, so that the press cannot land on something that they show.
    touched_ = node_at(position);
    schedule::run_press();
    text_input::drop_focus();
    hover(position);
    is_down_ = true;
    start_ = last_ = position;
    // touched_ is checked only now, because the listeners may have removed the node.
    if (touched_ && touched_->is_enabled() && touched_->pointer_down(touched_->from_canvas(position))) {
        dragged_ = touched_;
        is_dragging_ = true;
    } else {
        hold(pressable_from(touched_.get()));
    }
}

void pointer_router::start_drag(point position) {
    const point direction = position - start_;
    node* const source = first_upwards(touched_.get(), [](node& each) { return each.is_draggable(); });
    node* const scroller = first_upwards(touched_.get(), [&](node& each) { return each.takes_drag(direction); });
    // In a list that scrolls, a tile is pulled out sideways.
    const bool is_sideways = std::abs(direction.x) * 2 > std::abs(direction.y);
    // Over a scroller, a move of 10, 16 carries, as 20 is more than 16, while 8, 17 scrolls.
    const bool carries = source && source->is_enabled() && (!scroller || is_sideways);
    // is_dragging_ stays false here, so the press is still held and the next move tries again.
    if (!carries && !scroller) return;
    is_dragging_ = true;
    hold(nullptr);
    leave();
    if (carries) return start_carrying(*source);
    dragged_ = scroller;
}

void pointer_router::move(point position) {
    if (!is_down_) return hover(position);
    if (!is_dragging_ && (position - start_).length() > drag_threshold) start_drag(position);
    if (!is_dragging_) return;
    if (cargo_) carry_to(position);
    if (dragged_) {
        const point local = dragged_->from_canvas(position);
        // Both points are converted now, so the step is in the node's own scale: 10 on the canvas
        // is 20 in a node shown at half size.
        dragged_->dragged(local, local - dragged_->from_canvas(last_));
    }
    last_ = position;
}

void pointer_router::up(point position) {
    if (!is_down_) return;
    if (cargo_) {
        carry_to(position);
        is_down_ = false;
        return finish_carrying(true);
    }
    // Read before cancel, which empties held_.
    node* const target = held_.get();
    cancel();
    if (target && target == pressable_from(node_at(position))) target->pressed();
}

void pointer_router::cancel() {
    is_down_ = is_dragging_ = false;
    hold(nullptr);
    dragged_ = {};
    if (cargo_) finish_carrying(false);
}

void pointer_router::wheel(point position, double notches) {
    first_upwards(node_at(position),
                  [&](node& each) { return each.wheel_turned(each.from_canvas(position), notches); });
}

void pointer_router::pinch(point center, double factor) {
    if (!std::isfinite(factor) || factor <= 0) return;
    first_upwards(node_at(center), [&](node& each) { return each.pinched(each.from_canvas(center), factor); });
}

void pointer_router::start_carrying(node& source) {
    cargo_ = source.drag_;
    carried_ = source;
    // The ghost has no handler and does not catch the pointer, so node_at finds what lies beneath
    // it.
    ghost_ = root_.add<ghost>(source);
    source.set_opacity(0.35);
    if (cargo_->on_begin) cargo_->on_begin();
}

void pointer_router::carry_to(point position) {
    if (ghost_) ghost_->move_to(ghost_->position() + position - last_);
    node* const target = first_upwards(node_at(position), [this](node& each) {
        return each.is_enabled() &&
               std::ranges::any_of(each.drops_, [this](auto& drop) { return *drop.type == cargo_->payload.type(); });
    });
    for (node* each : {drop_target_.get(), target}) {
        if (!each) continue;
        each->awaits_drop_ = each == target;
        each->repaint();
    }
    drop_target_ = target;
}

void pointer_router::finish_carrying(bool may_drop) {
    // Emptied before the handlers run, so that one which leads back to cancel does not finish the
    // same carrying twice.
    const auto cargo = std::exchange(cargo_, nullptr);
    node* const target = std::exchange(drop_target_, {}).get();
    if (ghost_) ghost_->remove();
    if (carried_) carried_->set_opacity(1);
    if (target) {
        target->awaits_drop_ = false;
        target->repaint();
    }
    const bool dropped = may_drop && target;
    if (dropped) {
        // Works on a copy, since a handler may add to the node's own drops_.
        for (const auto& drop : std::vector(target->drops_))
            if (*drop.type == cargo->payload.type()) drop.take(cargo->payload);
    }
    if (cargo->on_end) cargo->on_end(dropped);
}

}  // namespace qingya::ui
