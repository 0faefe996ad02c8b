/*
 * Takes a snapshot of what can be worked on screen by walking the node tree from the front
 * backwards until a node covers the window. The lists are gathered in that order and turned round
 * at the end, so that lookups can rely on drawing order. Lookups return pointers into the view's
 * own lists, which must outlive them.
 */
#include "playtest/bot/view.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <ranges>
#include <typeindex>

#include "ui/backdrop.hpp"
#include "ui/markup.hpp"
#include "ui/panel.hpp"

namespace qingya::playtest {
namespace {

// Names are worked out once for each dynamic type and kept; a map never moves its entries, so the
// returned reference stays good.
const std::string& class_name(const ui::node& of) {
    static std::map<std::type_index, std::string> names;
    const auto [entry, is_new] = names.try_emplace(typeid(of));
    if (is_new) {
        const std::unique_ptr<char, decltype(&std::free)> full(
            abi::__cxa_demangle(typeid(of).name(), nullptr, nullptr, nullptr), std::free);
        const std::string_view qualified = full.get();
        // Without a colon, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole
        // name. "a::b" becomes "b".
        entry->second = qualified.substr(qualified.rfind(':') + 1);
    }
    return entry->second;
}

std::string first_line(std::string text) {
    // Without a line break `find` returns the largest size, and the text keeps its length.
    text.resize(std::min(text.size(), text.find('\n')));
    return text;
}

// From front to back, up to the first node that covers the window.
void collect(ui::node& from, view& found) {
    if (!from.is_shown()) return;
    for (const auto& child : from.children() | std::views::reverse) {
        collect(*child, found);
        // Once the front is known, the remaining siblings and the parents on the way up are
        // skipped, as they lie behind it.
        if (found.front) return;
    }
    if ((from.is_pressable() || from.is_draggable() || from.is_drop_target()) && from.is_enabled()) {
        const control each{&from, first_line(from.caption())};
        if (from.is_pressable()) found.pressables.push_back(each);
        if (from.is_draggable()) found.draggables.push_back(each);
        if (from.is_drop_target()) found.drop_targets.push_back(each);
    }
    if (!from.covers_window()) return;
    // A backdrop or shade is only the ground of a screen, so its parent is taken as the screen.
    const bool is_ground_of_screen = typeid(from) == typeid(ui::backdrop) || typeid(from) == typeid(ui::shade);
    found.front = is_ground_of_screen ? from.parent() : &from;
    // The walk turns back before it would enter the parent, so a parent that is itself pressable
    // is entered here.
    if (is_ground_of_screen && found.front->is_pressable())
        found.pressables.push_back({found.front, first_line(found.front->caption())});
}

// The last match in drawing order is the foremost one.
const control* last_where(const std::vector<control>& controls, auto&& is_wanted) {
    const auto found = std::find_if(controls.rbegin(), controls.rend(), is_wanted);
    return found == controls.rend() ? nullptr : &*found;
}

}  // namespace

view view::of(ui::node& root) {
    view found;
    collect(root, found);
    if (found.front) found.screen = class_name(*found.front);
    // This must wait until the walk is over, since `collect` appends front to back.
    for (auto* list : {&found.pressables, &found.draggables, &found.drop_targets}) std::ranges::reverse(*list);
    return found;
}

const control* view::find(const std::string& caption) const {
    const std::string wanted = caption_of(caption);
    return last_where(pressables, [&](const control& each) { return each.caption == wanted; });
}

const control* view::find_first(const std::string& caption) const {
    const auto found = std::ranges::find(pressables, caption_of(caption), &control::caption);
    return found == pressables.end() ? nullptr : &*found;
}

// Unlike the other two lookups, this one takes the text as it is, so tags in it would have to be
// in the caption too.
const control* view::find_starting(const std::string& start) const {
    return last_where(pressables, [&](const control& each) { return each.caption.starts_with(start); });
}

std::string caption_of(const std::string& tagged) { return first_line(ui::plain_text(tagged)); }

}  // namespace qingya::playtest
