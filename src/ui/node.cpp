/*
 * Keeps a tree of nodes in step with a parallel tree of Qt graphics items: nodes hold geometry,
 * layout state and handlers, and items paint them in the scene. A change marks a node and its
 * ancestors stale, and settle later arranges from the top down and measures heights from the
 * bottom up. The order of children decides who is offered the pointer first and who hides whom.
 * Removal has two stages: handles go null and the node leaves the scene at once, while its
 * destruction is left to the schedule.
 */
#include "ui/node.hpp"

#include <QGraphicsItem>
#include <algorithm>

#include "ui/drawing.hpp"
#include "ui/schedule.hpp"

namespace qingya::ui {
namespace {

// Outlines and red dots may stick out of a node by this much.
constexpr double overhang = 10;
constexpr rect everywhere{-20000, -20000, 40000, 40000};

double next_depth() {
    static double depth = 0;
    return ++depth;
}

}  // namespace

// The node's stand-in in the scene, which does the clipping, the stacking and the tracking of what to repaint.
class node::scene_item final : public QGraphicsItem {
public:
    explicit scene_item(node& owner) : owner_(owner) { setAcceptedMouseButtons(Qt::NoButton); }

    void follow_size() {
        const rect box{0, 0, owner_.width(),
                       owner_.fixed_height() > 0 ? owner_.fixed_height() : owner_.natural_height_};
        // Qt clips children to the item's shape, which follows boundingRect, so a clipping node
        // gets its exact box without the overhang. Otherwise a box of 100 by 40 reaches from -10,
        // -10 to 110, 50.
        const QRectF reach = to_qt(owner_.covers_ ? everywhere : owner_.clips_ ? box : box.inset(-overhang));
        if (reach == reach_) return;
        prepareGeometryChange();
        reach_ = reach;
    }

    QRectF boundingRect() const override { return reach_; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        if (owner_.is_covered_) return;
        // Dimming the whole window is slow, and most of it is usually behind a panel.
        if (!hidden_part.isEmpty()) painter->setClipRegion(QRegion(reach_.toRect()) - hidden_part, Qt::IntersectClip);
        owner_.paint(*painter);
        if (owner_.awaits_drop_)
            draw_rounded(*painter, owner_.bounds().inset(-4), 10, Qt::NoBrush, theme::bright_gold, 4);
    }

    QRegion hidden_part;

private:
    node& owner_;
    QRectF reach_;
};

node::node() : item_(std::make_unique<scene_item>(*this)) {}

node::node(rect box) : node() { place(box); }

// Handles go null before any child is destroyed. The children go while item_ still exists, since a
// QGraphicsItem deletes the child items it has left, and those belong to their own nodes.
node::~node() {
    *life_ = nullptr;
    while (!children_.empty()) children_.pop_back();
}

QGraphicsItem& node::graphics_item() { return *item_; }

node& node::attach(std::unique_ptr<node> child) {
    node& added = *children_.emplace_back(std::move(child));
    added.parent_ = this;
    added.item_->setZValue(next_depth());
    added.item_->setParentItem(item_.get());
    if (!*life_) added.retire();
    child_added(added);
    added.invalidate_layout();
    return added;
}

void node::retire() {
    *life_ = nullptr;
    for (const auto& child : children_) child->retire();
}

void node::remove() {
    if (!parent_) return;
    // Hidden while parent_ is still set, so that the stale mark reaches the ancestors that have to
    // close the gap.
    set_visible(false);
    retire();
    item_->setParentItem(nullptr);
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto own =
        std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& other) { return other.get() == this; });
    schedule::destroy_later(std::move(*own));
    // A reverse iterator's base is one place further on: for the last of three, own.base() is
    // index 3 and next(own).base() is index 2, the slot just emptied.
    siblings.erase(std::next(own).base());
}

void node::clear() {
    if (inner_ != this) return inner_->clear();
    while (!children_.empty()) children_.back()->remove();
}

void node::raise() {
    if (!parent_) return;
    // Raising A in A, B, C gives B, C, A. hit and render go by this order and the scene goes by
    // depth, so both have to change together.
    std::stable_partition(parent_->children_.begin(), parent_->children_.end(),
                          [this](const auto& sibling) { return sibling.get() != this; });
    item_->setZValue(next_depth());
    invalidate_layout();
}

bool node::is_within(const node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->is_within(ancestor));
}

void node::place(rect box) {
    move_to(box.origin());
    resize(box.w, box.h);
}

void node::move_to(point position) {
    position_ = position;
    item_->setPos(to_qt(position));
}

void node::resize(double width, double height) {
    if (std::exchange(wished_, {width, height}) != point{width, height}) size_changed();
}

void node::give_size(point size) {
    if (std::exchange(given_, size) != size) size_changed();
}

void node::size_changed() {
    item_->follow_size();
    invalidate_layout();
    resized();
}

void node::set_scale(double scale) {
    scale_ = scale;
    item_->setScale(scale);
}

void node::set_opacity(double opacity) { item_->setOpacity(opacity); }

// A natural height is worked out on demand, hence the cast. Asked while this node is being
// settled, it returns the last one measured.
double node::height() const {
    if (fixed_height() > 0) return fixed_height();
    const_cast<node*>(this)->settle();
    return natural_height_;
}

point node::to_canvas(point local) const {
    const point outer = position_ + local * scale_;
    return parent_ ? parent_->to_canvas(outer) : outer;
}

point node::from_canvas(point position) const {
    return ((parent_ ? parent_->from_canvas(position) : position) - position_) / scale_;
}

rect node::canvas_bounds() const {
    const point first = to_canvas({}), size = to_canvas({width(), height()}) - first;
    return {first.x, first.y, size.x, size.y};
}

void node::reveal() {
    for (node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        ancestor->settle();
        // Measured afresh for each ancestor, because the inner ones may just have scrolled the
        // node elsewhere.
        const rect box = canvas_bounds();
        const point first = ancestor->from_canvas(box.origin());
        const point size = ancestor->from_canvas({box.right(), box.bottom()}) - first;
        ancestor->bring_into_view({first.x, first.y, size.x, size.y});
    }
}

void node::set_visible(bool visible) {
    if (std::exchange(visible_, visible) == visible) return;
    item_->setVisible(visible && *life_);
    invalidate_layout();
}

bool node::is_shown() const { return visible_ && *life_ && (!parent_ || parent_->is_shown()); }

void node::set_enabled(bool enabled) { item_->setEnabled(enabled); }

bool node::is_enabled() const { return item_->isEnabled(); }

std::string node::caption() const {
    std::string found = name_.empty() ? shown_text() : name_;
    for (const auto& child : children_)
        if (found.empty() && child->visible_) found = child->caption();
    return found;
}

void node::draggable(std::any payload, action on_begin, std::function<void(bool)> on_end) {
    drag_ = std::make_shared<drag_source>(drag_source{std::move(payload), std::move(on_begin), std::move(on_end)});
}

void node::pressed() {
    // The handler may replace itself.
    if (const action handler = on_press_) handler();
}

void node::each_frame(std::function<void(double)> step) {
    schedule::each_frame(*this, [step = std::move(step)](double seconds) { return step(seconds), true; });
}

void node::animate(double seconds, std::function<void(double)> step, action done) {
    step(0);
    schedule::each_frame(*this, [=, elapsed = 0.0](double frame) mutable {
        elapsed += frame;
        const bool over = elapsed >= seconds;
        // With 0.5 seconds and frames of 0.2 the shares are 0.4, 0.8 and then exactly 1. A
        // duration of 0 ends on the first frame without a division.
        step(over ? 1 : elapsed / seconds);
        if (over && done) done();
        return !over;
    });
}

void node::on_any_press(action handler) { schedule::each_press(*this, std::move(handler)); }

void node::repaint() { item_->update(); }

void node::clip_children() {
    clips_ = true;
    item_->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    item_->follow_size();
}

void node::cover_window() {
    covers_ = true;
    item_->follow_size();
}

void node::invalidate_layout() {
    // Does not stop at a stale node: a new node starts out stale while the parent it joins may not
    // be, and settle passes over whatever is not marked.
    for (node* each = this; each; each = each->parent_) each->layout_stale_ = true;
}

void node::settle() {
    // An arrange that asks for this node's own height comes back here, and settling_ ends that
    // circle.
    if (!layout_stale_ || settling_) return;
    settling_ = true;
    arrange();
    for (const auto& child : children_)
        if (child->visible_) child->settle();
    if (fixed_height() <= 0) natural_height_ = natural_height();
    item_->follow_size();
    // Cleared last, since resizing children in arrange marks this node stale again.
    layout_stale_ = settling_ = false;
}

node* node::hit(point position) {
    if (!visible_ || ghostly_) return nullptr;
    const point local = (position - position_) / scale_;
    const bool inside = covers_ || bounds().contains(local);
    if (clips_ && !inside) return nullptr;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        if (node* found = (*child)->hit(local)) return found;
    return inside && (solid_ || is_pressable() || is_draggable() || is_drop_target()) ? this : nullptr;
}

// From front to back. `covers` holds the opaque boxes met so far; `origin` and `scale` are the parent's on the canvas.
void node::mark_covered(std::vector<rect>& covers, point origin, double scale, bool may_cover) {
    origin = origin + position_ * scale;
    scale *= scale_;
    // Qt passes opacity on to child items, so nothing inside a translucent node may hide what is
    // behind.
    may_cover = may_cover && item_->opacity() == 1;
    // Children lie over this node, so their boxes must be in `covers` before it is judged. Under a
    // clipping node they add none, because part of their box may be cut off.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        if ((*child)->visible_) (*child)->mark_covered(covers, origin, scale, may_cover && !clips_);

    const auto on_canvas = [&](QRectF box) {
        return QRectF(to_qt(origin) + box.topLeft() * scale, box.size() * scale);
    };
    const QRectF reach = on_canvas(item_->boundingRect());
    // One box must hold the whole reach; two that cover half each do not count.
    is_covered_ = std::ranges::any_of(covers, [&](rect cover) { return to_qt(cover).contains(reach); });
    item_->hidden_part = {};
    // Only for a window cover without an opaque part, and only at scale 1, as the boxes are
    // shifted into its coordinates but not scaled: with the origin at 100, 50 a box at 300, 200
    // lands at 200, 150.
    if (covers_ && !is_covered_ && opaque_part().w <= 0 && scale == 1)
        for (const rect cover : covers) item_->hidden_part += to_qt(cover.moved(-origin.x, -origin.y)).toRect();
    if (!may_cover || is_covered_ || opaque_part().w <= 0) return;
    const QRectF cover = covers_ ? to_qt(everywhere) : on_canvas(to_qt(opaque_part()));
    covers.push_back({cover.x(), cover.y(), cover.width(), cover.height()});
}

// Goes past the scene items, so opacity set on a node does not show here: a dragged node that was
// dimmed is painted undimmed into its ghost.
void node::render(QPainter& painter) {
    paint(painter);
    for (const auto& child : children_) {
        if (!child->visible_) continue;
        const painter_scope scope(painter);
        painter.translate(to_qt(child->position_));
        painter.scale(child->scale_, child->scale_);
        child->render(painter);
    }
}

}  // namespace qingya::ui
