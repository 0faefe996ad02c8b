#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/geometry.hpp"
#include "ui/theme.hpp"

class QGraphicsItem;
class QPainter;

namespace qingya::ui {

using action = std::function<void()>;

// Anything on screen; on its own, an invisible group. A node owns its children, which are placed relative to it and
// drawn over it in the order of adding.
class node {
public:
    node();
    explicit node(rect box);
    node(const node&) = delete;
    node& operator=(const node&) = delete;
    virtual ~node();

    // Makes a child at `box`. A height of 0 leaves the height to the child.
    template <class T, class... Args>
    T& add(rect box, Args&&... args) {
        return inner_->add_part<T>(box, std::forward<Args>(args)...);
    }
    // Makes a child that places itself, or that this node's layout places.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return inner_->add_part<T>(std::forward<Args>(args)...);
    }
    // Gone from the screen at once, but destroyed only at the end of the frame: a handler may remove its own node.
    void remove();
    // Removes everything that `add` made.
    void clear();
    // In front of its siblings.
    void raise();

    node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<node>>& children() const { return children_; }
    bool is_within(const node& ancestor) const;

    void place(rect box);
    void move_to(point position);
    void resize(double width, double height);
    void set_scale(double scale);
    void set_opacity(double opacity);
    point position() const { return position_; }
    double scale() const { return scale_; }
    double width() const { return given_.x > 0 ? given_.x : wished_.x; }
    double height() const;
    rect bounds() const { return {0, 0, width(), height()}; }
    // Where children made by `add` belong: the inside of a panel, the body of a window.
    virtual rect area() const { return inner_ == this ? bounds() : inner_->area(); }
    point to_canvas(point local) const;
    point from_canvas(point position) const;
    rect canvas_bounds() const;
    // Scrolls and pans whatever is needed to bring this node into view.
    void reveal();

    void set_visible(bool visible);
    void hide() { set_visible(false); }
    // True when it and all its ancestors are visible.
    bool is_shown() const;
    // A disabled node disables all its descendants.
    void set_enabled(bool enabled);
    bool is_enabled() const;

    // Neither it nor its descendants catch the pointer.
    void let_pointer_through() { ghostly_ = true; }

    // A name for a control that has no caption, or whose caption changes.
    void set_name(std::string name) { name_ = std::move(name); }
    // The name, or else the first text in this node, without tags.
    std::string caption() const;
    // This node's own text, without tags.
    virtual std::string shown_text() const { return {}; }
    virtual bool is_text_cut_off() const { return false; }

    // Makes any node pressable; replaces the earlier handler.
    void set_on_press(action handler) { on_press_ = std::move(handler); }
    // Lets the node be dragged onto any node that takes the payload's type. `on_end` learns whether one did.
    void draggable(std::any payload, action on_begin = {}, std::function<void(bool dropped)> on_end = {});
    template <class Payload>
    void on_drop(std::function<void(Payload)> handler) {
        drops_.push_back({&typeid(Payload), [handler](const std::any& p) { handler(std::any_cast<Payload>(p)); }});
    }

    // These run on real time, whatever the game's time scale, and stop when the node is removed.
    void each_frame(std::function<void(double seconds)> step);
    // Calls `step` with a share that grows from 0 to 1.
    void animate(double seconds, std::function<void(double share)> step, action done = {});
    // Runs whenever the pointer goes down, anywhere.
    void on_any_press(action handler);

    void repaint();
    // Brings the layout of this node and its visible descendants up to date.
    void settle();
    // The topmost node that catches the pointer at `position`, given in the parent's coordinates.
    node* hit(point position);
    // Paints the node with its descendants outside the scene.
    void render(QPainter& painter);

    virtual bool is_pressable() const { return static_cast<bool>(on_press_); }
    bool is_draggable() const { return drag_ != nullptr; }
    bool is_drop_target() const { return !drops_.empty(); }
    bool clips() const { return clips_; }
    bool covers_window() const { return covers_; }

protected:
    template <class T, class... Args>
    T& add_part(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T, class... Args>
    T& add_part(rect box, Args&&... args) {
        auto part = std::make_unique<T>(std::forward<Args>(args)...);
        part->place(box);
        return static_cast<T&>(attach(std::move(part)));
    }
    // From now on `add`, `clear` and `area` act on this descendant.
    void fill_into(node& inner) { inner_ = &inner; }
    void catch_pointer() { solid_ = true; }
    void clip_children();
    // The node reaches over the whole window, beyond the canvas.
    void cover_window();
    void invalidate_layout();
    bool is_held() const { return held_; }
    bool is_hovered() const { return hovered_; }

    virtual void paint(QPainter&) {}
    // The part that `paint` makes opaque. Nodes that lie wholly behind it are not painted.
    virtual rect opaque_part() const { return {}; }
    virtual void arrange() {}
    // The height when none is set; asked after `arrange`.
    virtual double natural_height() const { return 0; }
    virtual void resized() {}
    virtual void child_added(node&) {}
    virtual void bring_into_view(rect /*local*/) {}

    // Input, in local coordinates. What a node does not take is offered to its ancestors.
    virtual void pressed();
    // True takes the pointer at once: `dragged` follows and `pressed` does not.
    virtual bool pointer_down(point) { return false; }
    virtual bool takes_drag(point /*direction*/) { return false; }
    virtual void dragged(point /*position*/, point /*step*/) {}
    virtual bool wheel_turned(point /*position*/, double /*notches*/) { return false; }
    virtual bool pinched(point /*center*/, double /*factor*/) { return false; }
    virtual void pointed_at(point) {}
    virtual void pointer_left() {}

private:
    friend class canvas;
    friend class pointer_router;
    friend class stack;
    template <class>
    friend class handle;
    class scene_item;

    struct drag_source {
        std::any payload;
        action on_begin;
        std::function<void(bool)> on_end;
    };
    struct drop_handler {
        const std::type_info* type;
        std::function<void(const std::any&)> take;
    };

    node& attach(std::unique_ptr<node> child);
    QGraphicsItem& graphics_item();
    void give_size(point size);
    void size_changed();
    void retire();
    void mark_covered(std::vector<rect>& covers, point origin, double scale, bool may_cover);
    double fixed_height() const { return given_.y > 0 ? given_.y : wished_.y; }

    std::unique_ptr<scene_item> item_;
    std::shared_ptr<node*> life_ = std::make_shared<node*>(this);
    node* parent_ = nullptr;
    node* inner_ = this;
    std::vector<std::unique_ptr<node>> children_;
    point position_;
    point wished_, given_;  // the size asked for, and the one imposed by a layout; 0 where there is none
    double natural_height_ = 0;
    double scale_ = 1;
    bool visible_ = true, solid_ = false, ghostly_ = false, clips_ = false, covers_ = false;
    bool layout_stale_ = true, settling_ = false;
    bool held_ = false, hovered_ = false, awaits_drop_ = false, is_covered_ = false;
    std::string name_;
    action on_press_;
    std::shared_ptr<drag_source> drag_;
    std::vector<drop_handler> drops_;
};

// Points at a node until that is removed; null afterwards.
template <class T = node>
class handle {
public:
    handle() = default;
    handle(T& target) : life_(static_cast<node&>(target).life_) {}
    handle(T* target) : life_(target ? static_cast<node*>(target)->life_ : nullptr) {}

    T* get() const { return life_ ? static_cast<T*>(*life_) : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    // Throws when the node is gone.
    T* operator->() const {
        if (!get()) throw std::bad_weak_ptr();
        return get();
    }

private:
    std::shared_ptr<node*> life_;
};

// Gives a control the common setters in a form that chains.
template <class Self, class Base = node>
class control : public Base {
public:
    using Base::Base;

    Self& named(std::string name) { return this->set_name(std::move(name)), self(); }
    Self& sized(double width, double height) { return this->resize(width, height), self(); }
    Self& show(bool visible = true) { return this->set_visible(visible), self(); }
    Self& enable(bool enabled = true) { return this->set_enabled(enabled), self(); }
    Self& on_press(action handler) { return this->set_on_press(std::move(handler)), self(); }

protected:
    Self& self() { return static_cast<Self&>(*this); }
    Self& repainted() { return this->repaint(), self(); }
};

}  // namespace qingya::ui
