/*
 * Places visible children in a column, a row or a grid, or leaves them where they are, and records
 * the room they take in extent_. For the first three, arrange hands over to a method that sizes
 * and moves the children and returns the used size without padding. The padding is added once at
 * the end.
 */
#include "ui/stack.hpp"

#include <algorithm>

namespace qingya::ui {

point stack::extent() {
    settle();
    return extent_;
}

point stack::size_for(const node& child) const {
    if (layout_.flow == layout::kind::grid)
        return {rect{0, 0, inner_width(), 0}.column(0, layout_.columns, layout_.gap).w, layout_.cell_height};
    return {child.wished_.x > 0 ? 0 : inner_width(), 0};
}

// Sized at once, so that the caller can go on to fill the child's area.
void stack::child_added(node& child) {
    // A row is left out because a child's share there depends on its siblings, and a free child is
    // not sized here at all.
    if (layout_.flow == layout::kind::column || layout_.flow == layout::kind::grid) child.give_size(size_for(child));
}

void stack::arrange() {
    std::vector<node*> shown;
    for (const auto& child : children())
        if (child->visible_) shown.push_back(child.get());

    point used;
    switch (layout_.flow) {
        case layout::kind::column: used = arrange_column(shown); break;
        case layout::kind::row: used = arrange_row(shown); break;
        case layout::kind::grid: used = arrange_grid(shown); break;
        case layout::kind::free:
            for (const node* child : shown) {
                // Positions count from the outer corner, so one padding is taken off: at x 10 with
                // width 50 and padding 10, used is 50 and the extent 70.
                used.x = std::max(used.x, child->position().x + child->width() - padding_);
                used.y = std::max(used.y, child->position().y + child->height() - padding_);
            }
    }
    extent_ = used + point{2 * padding_, 2 * padding_};
}

point stack::arrange_column(const std::vector<node*>& shown) {
    // Each child adds a gap, so the sum starts one short: three children of 40 with a gap of 8
    // give 136.
    double total = shown.empty() ? 0 : -layout_.gap;
    for (node* child : shown) {
        child->give_size(size_for(*child));
        total += child->height() + layout_.gap;
    }
    double y = padding_ + aligned_offset(layout_.pack, std::max(0.0, fixed_height() - 2 * padding_ - total));
    for (node* child : shown) {
        child->move_to({(width() - child->width()) / 2, y});
        y += child->height() + layout_.gap;
    }
    return {inner_width(), total};
}

point stack::arrange_row(const std::vector<node*>& shown) {
    double total = shown.empty() ? 0 : -layout_.gap;
    int flexible = 0;
    for (const node* child : shown) {
        total += child->wished_.x + layout_.gap;
        flexible += child->wished_.x <= 0;
    }
    // With 300 inside, a gap of 10 and children of 100, 0 and 0, total is 120 and each flexible
    // child gets 90.
    const double spare = std::max(0.0, inner_width() - total);
    const double inner_height = std::max(0.0, fixed_height() - 2 * padding_);
    double highest = inner_height;
    for (node* child : shown) {
        child->give_size({child->wished_.x > 0 ? 0 : spare / flexible, child->wished_.y > 0 ? 0 : inner_height});
        highest = std::max(highest, child->height());
    }
    double x = padding_ + (flexible > 0 ? 0 : aligned_offset(layout_.pack, spare));
    for (node* child : shown) {
        child->move_to({x, padding_ + (highest - child->height()) / 2});
        x += child->width() + layout_.gap;
    }
    return {flexible > 0 ? total + spare : total, highest};
}

point stack::arrange_grid(const std::vector<node*>& shown) {
    double bottom = 0;
    for (int index = 0; node * child : shown) {
        const point cell = size_for(*child);
        // Cells fill row by row: with 3 columns, index 4 lands in the second column of the second
        // row. columns must not be 0.
        const point corner{index % layout_.columns * (cell.x + layout_.gap),
                           index / layout_.columns * (cell.y + layout_.gap)};
        child->give_size(cell);
        child->move_to(corner + point{padding_, padding_});
        bottom = corner.y + cell.y;
        ++index;
    }
    return {inner_width(), bottom};
}

}  // namespace qingya::ui
