/*
 * Works out what is visible and what a press would really hit, by asking the node tree itself.
 * Points are tried on a node and count only if the hit test leads back to it. Reachability is
 * judged without scrolling, while aiming scrolls when it must, so listing controls leaves the
 * screen where it was.
 */
#include "playtest/driver/sight.hpp"

#include "platform/containers.hpp"
#include "platform/text.hpp"
#include "ui/markup.hpp"

namespace qingya::playtest {
namespace {

void collect_shown(ui::node& from, std::vector<ui::node*>& found) {
    // A hidden node takes its whole subtree with it.
    if (!from.is_shown()) return;
    found.push_back(&from);
    for (const auto& child : from.children()) collect_shown(*child, found);
}

// Tries nine points, the middle first. A box from x = 100 with width 200 is probed at 200, 120 and
// 280 in each row, so a partly covered node can still be hit.
std::optional<ui::point> probe(ui::node& root, const ui::node& target, auto&& is_wanted) {
    const ui::rect box = target.canvas_bounds();
    for (const double down : {0.5, 0.15, 0.85}) {
        for (const double across : {0.5, 0.1, 0.9}) {
            const ui::point position{box.x + box.w * across, box.y + box.h * down};
            const ui::node* hit = ui::canvas_area.contains(position) ? root.hit(position) : nullptr;
            // A hit on a descendant counts as a hit on the target, subject to the caller's test.
            if (hit && hit->is_within(target) && is_wanted(hit)) return position;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<ui::node*> shown_nodes(ui::node& root) {
    root.settle();
    std::vector<ui::node*> found;
    collect_shown(root, found);
    return found;
}

std::optional<ui::point> exposed_point(ui::node& root, ui::node& target) {
    return probe(root, target, [&target](const ui::node* hit) {
        // A pressable part would take the press for itself.
        while (hit != &target && !hit->is_pressable()) hit = hit->parent();
        return hit == &target || !target.is_pressable();
    });
}

std::optional<ui::point> aim(ui::node& root, ui::node& target) {
    if (const auto position = exposed_point(root, target)) return position;
    // Scrolls only after the first try has failed, so a node already in view stays put.
    target.reveal();
    return exposed_point(root, target);
}

bool is_reachable(ui::node& root, ui::node& target) {
    if (exposed_point(root, target)) return true;
    const ui::point middle = target.canvas_bounds().center();
    for (const ui::node* frame = target.parent(); frame; frame = frame->parent()) {
        // A node scrolled out of a clipping frame can be brought into view, provided the frame
        // itself can be hit somewhere. A node that is in view but covered gets no such allowance.
        const bool is_out_of_view = frame->clips() && !frame->canvas_bounds().contains(middle);
        if (is_out_of_view && probe(root, *frame, [](const ui::node*) { return true; })) return true;
    }
    return false;
}

ui::node* match_caption(const std::vector<ui::node*>& candidates, const std::string& wanted) {
    std::string caption = ui::plain_text(wanted);
    int position = 1;
    if (const std::size_t mark = caption.rfind(" #"); mark != caption.npos) {
        // "Buy #2" asks for the second "Buy". If no number follows the mark, it stays part of the
        // caption.
        if (const auto number = text::try_parse_int(caption.substr(mark + 2))) {
            position = *number;
            caption.resize(mark);
        }
    }
    auto matches = filter(candidates, [&](const ui::node* each) {
        return on_one_line(each->caption()) == caption || text::split(each->caption(), "\n").front() == caption;
    });
    // Parts of captions count only when no whole caption or first line matches. With two whole
    // matches, "#3" therefore gives null, even if other captions contain the text.
    if (matches.empty())
        matches = filter(candidates,
                         [&](const ui::node* each) { return text::contains(on_one_line(each->caption()), caption); });
    return position >= 1 && position <= count_of(matches) ? matches[position - 1] : nullptr;
}

std::string on_one_line(const std::string& text) { return text::replace_all(text, "\n", " "); }

}  // namespace qingya::playtest
