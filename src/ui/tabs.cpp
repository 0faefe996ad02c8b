/*
 * Makes a button for each caption and passes the index of a pressed one to the handler.
 */
#include "ui/tabs.hpp"

namespace qingya::ui {

tabs::tabs(const std::vector<std::string>& texts, std::function<void(int)> on_select, layout flow)
    : stack(flow), on_select_(std::move(on_select)) {
    for (int index = 0; const std::string& caption : texts) {
        buttons_.push_back(&add<button>(caption, [this, index] { select(index); }));
        ++index;
    }
    mark(0);
}

void tabs::select(int index) {
    // Marked first, so that the handler already sees the new selected().
    mark(index);
    if (on_select_) on_select_(index);
}

void tabs::mark(int index) {
    selected_ = index;
    for (int each = 0; button * option : buttons_) option->choose(each++ == index);
}

}  // namespace qingya::ui
