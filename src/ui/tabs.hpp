#pragma once

#include "ui/button.hpp"
#include "ui/stack.hpp"

namespace qingya::ui {

// Buttons of which one is chosen, at first the first: tabs, or a choice among options.
class tabs : public stack {
public:
    // Captions in braces cannot be passed through `add`; write `ui::tabs::captions{"甲", "乙"}`.
    struct captions : std::vector<std::string> {
        captions(std::initializer_list<std::string> texts) : vector(texts) {}
    };

    explicit tabs(const std::vector<std::string>& texts, std::function<void(int)> on_select = {}, layout flow = row());

    int selected() const { return selected_; }
    // As a press on that tab.
    void select(int index);
    // Only shows that tab as chosen; -1 for none.
    void mark(int index);
    button& tab(int index) { return *buttons_.at(index); }

private:
    std::vector<button*> buttons_;
    std::function<void(int)> on_select_;
    int selected_ = 0;
};

}  // namespace qingya::ui
