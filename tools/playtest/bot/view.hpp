#pragma once

#include <string>
#include <vector>

#include "ui/node.hpp"

namespace qingya::playtest {

struct control {
    ui::node* node = nullptr;
    // The first line of its caption.
    std::string caption;
};

// The screen in front and its enabled controls, in the order they are drawn. Any press makes it stale.
// Nothing behind that screen is looked at, and whether a control is covered is found out only by pressing it.
struct view {
    // The screen that is in front while no window is open.
    static constexpr const char* main_screen = "season_backdrop";

    ui::node* front = nullptr;
    // The name of the front screen's class.
    std::string screen;
    std::vector<control> pressables;
    std::vector<control> draggables;
    std::vector<control> drop_targets;

    static view of(ui::node& root);
    // The foremost pressable with that caption, which may have tags; null if there is none.
    const control* find(const std::string& caption) const;
    // The same, but the one that is drawn first.
    const control* find_first(const std::string& caption) const;
    const control* find_starting(const std::string& start) const;
};

// What a control with this tagged text is called in a view.
std::string caption_of(const std::string& tagged);

}  // namespace qingya::playtest
